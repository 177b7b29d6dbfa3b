/*
 * Reads one material record into a CProperty. The first byte that is not blank, and after a "#"
 * the three bytes behind it, decide which form the record has; flags, shader path and name are
 * then read as far as that form holds them. Every form ends in the same step, where CShaderNodeIO
 * reads the node tree that becomes child 0 of the material's root.
 */
#include "CPropertyDBIO.h"

#include "COrvStream.h"
#include "CShaderNodeIO.h"
#include "CTokenReader.h"
#include "OrvPath.h"
#include "OrvPlatform.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {

constexpr const char* kBadShaderLine = "Error in CPropertyDBIO::read()!";
constexpr int kInvisibleBit = 1 << 7;
constexpr int kNoShadowBit = 1 << 8;
constexpr int kBillboardBit = 1 << 9;

bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

CPropertyDBIO::CPropertyDBIO(CTokenReader* reader, int format, bool fromThisApplication)
    : mReader(reader), mFormat(format), mFromThisApplication(fromThisApplication) {
  if (!mReader) raiseError(kBadShaderLine);
}

bool CPropertyDBIO::readShaderLine(std::string* path) {
  int c;
  do {
    c = mReader->readByte();
  } while (c == ' ' || c == '\t');
  if (c == 'N') {
    // The blank that ends the word is put back, and only the exact word NoShader is accepted.
    std::string word("N");
    while ((c = mReader->readByte()) != -1 && !isSpace(c)) word += static_cast<char>(c);
    if (c != -1) mReader->unread();
    if (word != "NoShader") raiseError(kBadShaderLine);
    return false;
  }
  // For a line "##-S" the caller has taken the first "#", so c is the second one and the skip runs
  // over "-" to the "S". The path follows it.
  if (c != 'S' && mReader->skipTo('S') == -1) raiseError(kBadShaderLine);
  mReader->readString(path);
  return true;
}

void CPropertyDBIO::readNameLine(std::string* name) {
  if (mReader->skipTo('#') == -1) raiseError(kBadShaderLine);
  mReader->readLine(name);
}

void CPropertyDBIO::read(CProperty& material) {
  COrvStream* stream = mReader->stream();
  int c;
  do {
    // Read byte by byte because nextChar would skip a "#" line as a comment, and here that line
    // carries data.
    c = mReader->readByte();
  } while (isSpace(c));

  if (c == '#') {
    // Kept so that a plain name line can be read again from just after its "#".
    int afterHash = stream->getPosition();
    char head[3] = {0, 0, 0};
    for (char& byte : head) {
      int b = mReader->readByte();
      // The end of the stream becomes 0, which matches none of the letters tested below.
      byte = b == -1 ? 0 : static_cast<char>(b);
    }
    const bool header = head[0] == '#' && head[1] == '-' && (head[2] == 'P' || head[2] == 'X');
    const bool shaderFirst = head[0] == '#' && head[1] == '-' && head[2] == 'S';
    if (header || shaderFirst) {
      const bool utf8 = header && head[2] == 'X';
      if (header) {
        int flags = mReader->readInt();
        double smoothing = mReader->readDouble(nullptr);
        double scale = mReader->readDouble(nullptr);
        // The first two bits switch something off, the third switches something on. Flags 384 (128
        // + 256) give an invisible material without shadow, and 0 gives a visible one that casts a
        // shadow and is no billboard.
        material.setVisible((flags & kInvisibleBit) == 0);
        material.setCastShadow((flags & kNoShadowBit) == 0);
        material.setBillboard((flags & kBillboardBit) != 0);
        if (smoothing == -1) smoothing = 1;
        // From other writers exactly 0.5 and 0.4 become 1.0, while 0.3 stays. The -1 above is
        // replaced for every writer.
        if (!mFromThisApplication && (smoothing == 0.5 || smoothing == 0.4)) smoothing = 1.0;
        material.setSmooth(smoothing);
        material.setScale(scale);
      }
      std::string path;
      bool hasShader = true;
      if (shaderFirst) {
        // The "S" was already consumed as the third head byte, so the path comes next.
        mReader->readString(&path);
      } else {
        if (mReader->skipTo('#') == -1) raiseError(kBadShaderLine);
        hasShader = readShaderLine(&path);
      }
      // A NoShader record has no name line to read, so URL and name are left alone.
      if (hasShader) {
        material.setURL(utf8 ? path.c_str() : fileURL(path).c_str());
        std::string name;
        readNameLine(&name);
        material.setName(utf8 ? name.c_str() : Platform::ansiToUtf8(name).c_str());
      }
    } else {
      // A name line alone.
      stream->setPosition(afterHash);
      std::string name;
      mReader->readLine(&name);
      material.setName(Platform::ansiToUtf8(name).c_str());
    }
  } else if (c != -1) {
    // This byte already belongs to the node record, as its kind letter or the start of a number.
    mReader->unread();
  }

  TOrvRef<ITCENode> node = CShaderNodeIO(mReader, mFormat).read(material.rootNode());
  material.rootNode()->setChild(0, node.get());
}

} // namespace TdOrv
