/*
 * Rebuilds a shader tree by recursive descent: readNode picks the node kind from one letter,
 * creates the node under its parent, has the fields read and then reads the children the same way.
 * Records carry no length or end mark, so fields must be consumed exactly in file order. Optional
 * fields are found by looking ahead, and a token that doesn't fit is given back by restoring the
 * stream position. One field too many or too few would shift everything that follows, children
 * included.
 */
#include "CShaderNodeIO.h"

#include "CNodeFactory.h"
#include "COrvStream.h"
#include "CToken.h"
#include "CTokenReader.h"
#include "IChessNode.h"
#include "IDocument.h"
#include "ILeafNode.h"
#include "IMappingNode.h"
#include "ITurbulenceNode.h"
#include "LegacyRecord.h"
#include "OrvPath.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {

constexpr const char* kWrongChessFormat = "Wrong format in CChessNodeIO!";
constexpr const char* kTooDeep = "Shader nodes nested too deep";
constexpr int kChessTableSize = 25;

// The text is tested as well as the kind, so a quoted "0.5" counts as a number too.
bool startsNumber(const CToken& token) {
  if (token.kind() == CToken::kNumber) return true;
  const std::string& text = token.text();
  return !text.empty() && (text[0] == '-' || text[0] == '+' || text[0] == '.' || (text[0] >= '0' && text[0] <= '9'));
}

} // namespace

CShaderNodeIO::CShaderNodeIO(CTokenReader* reader, int format) : mReader(reader), mFormat(format) {
  if (!mReader) raiseNullPointer("Shader node reader is NULL");
}

TOrvRef<ITCENode> CShaderNodeIO::read(ITCENode* parent) { return readNode(parent, 0); }

// Restores the saved position rather than calling unread, which steps back one byte only, while a
// token may span many. The comparison is exact and case-sensitive.
bool CShaderNodeIO::takeWord(const char* word) {
  COrvStream* stream = mReader->stream();
  int start = stream->getPosition();
  CToken token;
  mReader->readToken(&token);
  if (token.text() == word) return true;
  stream->setPosition(start);
  return false;
}

void CShaderNodeIO::readChildren(ITCENode* node, int count, int depth) {
  for (int i = 0; i < count; ++i) {
    TOrvRef<ITCENode> child = readNode(node, depth + 1);
    node->addChild(child.get());
  }
}

TOrvRef<ITCENode> CShaderNodeIO::readNode(ITCENode* parent, int depth) {
  // The top node has depth 0, so depth 256 is still read and 257 fails.
  if (depth > kMaxDepth) raiseError(kTooDeep);
  int c = mReader->nextChar();
  ENodeType type = eLeafNode;
  switch (c) {
    case 'e': type = eLeafNode; break;
    case 'c': type = eChessNode; break;
    case 't': type = eTurbulenceNode; break;
    case 'x': type = eCustomNode; break;
    case 'm': type = eMappingNode; break;
    default:
      // A leaf written without its letter.
      if (c != -1) mReader->unread();
      break;
  }
  // The type chosen here is what makes the as...Node() results below fit to dereference.
  TOrvRef<ITCENode> node = CNodeFactory::create(type, parent);
  switch (type) {
    case eChessNode:
      readChess(*node->asChessNode());
      readChildren(node.get(), 2, depth);
      break;
    case eTurbulenceNode:
      readTurbulence(*node->asTurbulenceNode());
      readChildren(node.get(), 1, depth);
      break;
    case eMappingNode:
      readMapping(*node->asMappingNode());
      readChildren(node.get(), 1, depth);
      break;
    case eCustomNode:
      // The letter is the whole record, so the next byte belongs to whatever follows.
      break;
    default:
      readLeaf(*node->asLeafNode());
      break;
  }
  return node;
}

void CShaderNodeIO::readLeaf(ILeafNode& leaf) {
  CTokenReader& in = *mReader;
  COrvColor color{};
  in.readColor(&color);
  leaf.setDiffuse(color);
  in.readColor(&color);
  leaf.setSpecular(color);
  in.readColor(&color);
  leaf.setReflection(color);
  in.readColor(&color);
  leaf.setTransparent(color);
  leaf.setGlossy(in.readDouble(nullptr));
  leaf.setRefraction(in.readDouble(nullptr));
  // The line end is tested first because the next record may be a leaf without a letter, whose
  // leading number would otherwise pass for a neon colour.
  if (!in.isLineEnd() && nextIsNumber(in)) {
    in.readColor(&color);
    leaf.setNeonColor(color);
    leaf.setNeonValue(in.readDouble(nullptr));
    // Up to two further numbers are consumed and dropped, under the same line-end test.
    for (int i = 0; i < 2 && !in.isLineEnd() && nextIsNumber(in); ++i) in.readDouble(nullptr);
  }
}

void CShaderNodeIO::readChess(IChessNode& chess) {
  CTokenReader& in = *mReader;
  if (mFormat != 3 && mFormat != 4) raiseError(kWrongChessFormat);
  COrvVector vector{};
  in.readVector(&vector);
  chess.setOrigin(vector);
  in.readVector(&vector);
  chess.setXAxis(vector);
  COrvVector second{}, third{};
  in.readVector(&second);
  in.readVector(&third);
  // The two axes stand in the file's axis order.
  if (in.document() && in.document()->legacyAxes()) {
    chess.setYAxis(second);
    chess.setZAxis(third);
  } else {
    chess.setZAxis(second);
    chess.setYAxis(third);
  }
  in.readVector(&vector);
  chess.setSize(vector);
  in.readVector(&vector);
  chess.setProportion(vector);

  COrvStream* stream = in.stream();
  int start = stream->getPosition();
  CToken token;
  in.readToken(&token);
  if (token.text() == "Smoothed" || token.text() == "Boolean") {
    chess.setSmooth(token.text() == "Smoothed");
    // The tables are optional; without a number here the node keeps the ones it has.
    if (startsNumber(peekToken(in))) {
      in.readTable(chess.getTable1(), kChessTableSize);
      in.readTable(chess.getTable2(), kChessTableSize);
      in.readTable(chess.getTable3(), kChessTableSize);
    }
  } else {
    // The token was not the smoothing word, so it is given back for the tests below.
    stream->setPosition(start);
  }
  chess.setChecker(takeWord("S"));
  // Without one of these letters the geometry is not set. None of them is a node kind letter, so
  // the first child's letter stays unread.
  if (takeWord("a"))
    chess.setGeometry(2);
  else if (takeWord("b"))
    chess.setGeometry(1);
  else if (takeWord("y"))
    chess.setGeometry(0);
}

void CShaderNodeIO::readTurbulence(ITurbulenceNode& turbulence) {
  CTokenReader& in = *mReader;
  COrvVector vector{};
  in.readVector(&vector);
  turbulence.setOrigin(vector);
  in.readVector(&vector);
  turbulence.setAmplitude(vector);
  in.readVector(&vector);
  turbulence.setDirection(vector);
  turbulence.setSize(in.readDouble(nullptr));
  // A word here, such as the child's kind letter, means there is no table.
  if (peekToken(in).kind() != CToken::kWord) in.readTable(turbulence.getTable(), -1);
}

void CShaderNodeIO::readMapping(IMappingNode& mapping) {
  CTokenReader& in = *mReader;
  COrvStream* stream = in.stream();
  // Blanks and comments before the returned byte stay consumed; only that byte is put back.
  auto peekChar = [&in]() {
    int c = in.nextChar();
    if (c != -1) in.unread();
    return c;
  };

  std::string first;
  in.readString(&first);
  // The image comes in three forms: a file URL taken as it stands, a file name followed by its
  // quoted folder, or one path. "brick.jpg" then "maps" is joined with the folder in front.
  if (first.rfind("file://", 0) == 0) {
    mapping.setURL(first.c_str(), eMapDiffuse);
  } else if (peekChar() == '"') {
    std::string folder;
    in.readString(&folder);
    mapping.setURL(fileURL(joinPath(folder, first)).c_str(), eMapDiffuse);
    // This number has to be consumed, or it would be read as the first component of the origin.
    if (peekChar() != 'K') in.readInt();  // the map index of older writers
  } else {
    mapping.setURL(fileURL(first).c_str(), eMapDiffuse);
  }
  mapping.setShader(takeWord("K"));

  COrvVector vector{};
  in.readVector(&vector);
  mapping.setOrigin(vector);
  in.readVector(&vector);
  mapping.setNormal(vector);
  in.readVector(&vector);
  mapping.setXAxis(vector);
  in.readVector(&vector);
  mapping.setYAxis(vector);
  mapping.setAngle(in.readDouble(nullptr));
  mapping.setWidth(in.readDouble(nullptr));
  mapping.setHeight(in.readDouble(nullptr));
  mapping.setBump(in.readDouble(nullptr));
  if (nextIsNumber(in)) {
    mapping.setXCenter(in.readDouble(nullptr));
    mapping.setYCenter(in.readDouble(nullptr));
  }

  CToken token;
  in.readToken(&token);
  // Unlike takeWord, this consumes the token even when it is not "X". Only "X" is followed by a
  // delta, and the Y mark below works the same way.
  mapping.setXRepeat(token.text() == "X");
  if (token.text() == "X") mapping.setXDelta(in.readDouble(nullptr));
  in.readToken(&token);
  mapping.setYRepeat(token.text() == "Y");
  if (token.text() == "Y") mapping.setYDelta(in.readDouble(nullptr));

  COrvColor color{};
  int start = stream->getPosition();
  in.readToken(&token);
  // "C" brings two colours, each with its own Y flag, and a last flag for the set. "T" brings one
  // or two colours, and their number sets the flags.
  if (token.text() == "C") {
    in.readColor(&color);
    mapping.setCutOut1(color);
    in.readToken(&token);
    mapping.setCutOut1Used(!token.text().empty() && token.text()[0] == 'Y');
    in.readColor(&color);
    mapping.setCutOut2(color);
    in.readToken(&token);
    mapping.setCutOut2Used(!token.text().empty() && token.text()[0] == 'Y');
    in.readToken(&token);
    mapping.setCutSet(!token.text().empty() && token.text()[0] == 'Y');
  } else if (token.text() == "T") {
    mapping.setCutOut1Used(true);
    in.readColor(&color);
    mapping.setCutOut1(color);
    if (nextIsNumber(in)) {
      in.readColor(&color);
      mapping.setCutOut2Used(true);
      mapping.setCutSet(true);
    }
    // With a single colour this repeats the first one, since color still holds it, and the second
    // colour isn't marked as used here.
    mapping.setCutOut2(color);
  } else {
    stream->setPosition(start);
  }

  in.readToken(&token);
  // The two marks are tested for opposite letters: "N Y" inverts both directions, "Y N" neither.
  mapping.setXInvert(token.text() == "N");
  in.readToken(&token);
  mapping.setYInvert(token.text() == "Y");
  in.readToken(&token);
  int projection = 1;
  // Only the first letter counts; an empty or unknown token leaves projection 1.
  switch (token.text().empty() ? 0 : token.text()[0]) {
    case 'C': projection = 5; break;
    case 'D': projection = 4; break;
    case 'S': projection = 3; break;
    case 'M': projection = 2; break;
    case 'Q': projection = 0; break;
    default: break;
  }
  mapping.setProjection(projection);
  in.readToken(&token);
  mapping.setPlanar(token.text() == "P");
  mapping.setVisible(!takeWord("I"));

  in.readColor(&color);
  mapping.setMixColor(color);
  if (takeWord("V")) {
    double value = in.readDouble(nullptr);
    mapping.setMixValue(value);
    // An explicit value of 0 leaves the mix switch as it was, whereas a record without "V" gets
    // full value and the switch on.
    if (value != 0) mapping.setMix(true);
  } else {
    mapping.setMixValue(1);
    mapping.setMix(true);
  }
  in.readColor(&color);
  mapping.setSpecular(color);
  in.readColor(&color);
  mapping.setReflection(color);
  in.readColor(&color);
  mapping.setTransparent(color);
  // Last field of the record: the child's record starts right behind it.
  mapping.setGlossy(in.readDouble(nullptr));
}

} // namespace TdOrv
