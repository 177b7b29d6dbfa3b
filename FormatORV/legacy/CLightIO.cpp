/*
 * Reads one light record from the token reader's stream into a CLight that the caller owns. read()
 * finds the "#", takes the name byte by byte, then reads position, colour, an optional target with
 * cone and sharpness, and a run of flag words. The end of the flags shows only once a token too
 * many has been read, so read() keeps the position from which each token was sought and
 * placeBeforeNextRecord() moves the stream back. The next read() relies on that position to find
 * its own "#".
 */
#include "CLightIO.h"

#include "CTokenReader.h"
#include "COrvStream.h"
#include "LegacyRecord.h"
#include "OrvPlatform.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {

constexpr const char* kNoRecord = "Error in CLightIO::read()!";
constexpr const char* kNameTooLong = "Name of light too long.";
constexpr const char* kBadFlag = "Error in CLightIO::read() : error reading flags!";

// These bytes end the search for comments in placeBeforeNextRecord(); other bytes, such as blanks
// and line ends, are passed over.
bool isTokenStart(int c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '"' || c == '-' ||
         c == '.';
}

} // namespace

CLightIO::CLightIO(CTokenReader* reader, int format) : mReader(reader), mFormat(format) {
  if (!mReader) raiseError(kNoRecord);
}

// Takes the rest of the "#" line as it stands, blanks included. A name of 1023 bytes passes, one
// more raises.
void CLightIO::readName(CLight& light) {
  std::string name;
  int c;
  while ((c = mReader->readByte()) != -1 && c != '\n' && c != '\r') {
    if (static_cast<int>(name.size()) >= kMaxName) raiseError(kNameTooLong);
    name += static_cast<char>(c);
  }
  if (c != -1) mReader->unread();
  // A first line of exactly "Light" may stand in for a name kept on the next line as U and a
  // string. That string is stored without the ANSI conversion used for other names. Any other byte
  // found there already belongs to the position, so it is put back.
  if (name == "Light") {
    do {
      c = mReader->readByte();
    } while (c == '\n' || c == '\r');
    if (c == 'U') {
      mReader->readString(&name);
      light.setName(name.c_str());
      return;
    }
    if (c != -1) mReader->unread();
    light.setName(name.c_str());
    return;
  }
  std::string converted = Platform::ansiToUtf8(name);
  // A conversion that yields nothing for a name with bytes in it falls back to those bytes.
  light.setName(converted.empty() && !name.empty() ? name.c_str() : converted.c_str());
}

void CLightIO::read(CLight& light) {
  if (mReader->skipTo('#') == -1) raiseError(kNoRecord);
  readName(light);

  COrvVector position{}, target{0, 0, 0};
  COrvColor color{};
  mReader->readVector(&position);
  mReader->readColor(&color);

  COrvStream* stream = mReader->stream();
  int type = 0;
  double cone = 20.0, sharpness = 0.5;
  // The token read next may be the target's first coordinate, so its start is kept and the whole
  // vector can be read again from there.
  int tokenStart = stream->getPosition();
  CToken token;
  mReader->readToken(&token);
  if (token.kind() == CToken::kNumber) {
    stream->setPosition(tokenStart);
    mReader->readVector(&target);
    cone = mReader->readDouble(nullptr);
    sharpness = mReader->readDouble(nullptr);
    // A cone of -1 gives type 3 with cone 0, a cone of 0 gives type 2 with 20 and 0.5 put back,
    // and 35 gives type 1 unchanged. Without numbers the type stays 0.
    if (cone < 0) {
      type = 3;
      cone = 0;
    } else if (cone == 0) {
      type = 2;
      cone = 20.0;
      sharpness = 0.5;
    } else {
      type = 1;
    }
    tokenStart = stream->getPosition();
    mReader->readToken(&token);
  }

  light.setType(type);
  light.setPosition(position);
  light.setColor(color);
  light.setTarget(target);
  light.setConeAngle(cone);
  light.setSharpness(sharpness);

  while (token.kind() == CToken::kWord) {
    const std::string& flag = token.text();
    if (flag == "W") {
      light.mPower = mReader->readDouble(nullptr);
    } else if (flag == "D") {
      double nearDistance = mReader->readDouble(nullptr);
      light.setDistanceNear(nearDistance);
      light.setDistanceFar(mReader->readDouble(nullptr));
    } else if (flag == "N") {
      light.setShadowType(0);
    } else if (flag == "R") {
      light.setShadowType(1);
    } else if (flag == "S") {
      light.setShadowType(2);
    } else if (flag == "P") {
      light.mShadowPower = mReader->readDouble(nullptr);
    } else if (flag == "Z") {
      light.mMapSize = mReader->readInt();
      light.mBias = mReader->readDouble(nullptr);
    } else if (flag == "H") {
      // Two values of older renderers; read and dropped.
      mReader->readDouble(nullptr);
      mReader->readDouble(nullptr);
    } else if (flag == "O") {
      light.setActive(true);
    } else if (flag == "F") {
      light.setActive(false);
    } else if (flag == "G") {
      light.setGlobalIllumination(mReader->readInt() != 0);
      light.setGlobalIlluminationPower(mReader->readDouble(nullptr));
      light.setGlobalIlluminationQuality(mReader->readInt());
    } else if (flag == "B") {
      // The same two values as after G, without its leading switch.
      light.setGlobalIlluminationPower(mReader->readDouble(nullptr));
      light.setGlobalIlluminationQuality(mReader->readInt());
    } else if (flag == "E") {
      // E closes the flags, so the position kept for the rewind is the one just after it.
      tokenStart = stream->getPosition();
      mReader->readToken(&token);
      break;
    } else {
      raiseError(kBadFlag);
    }
    tokenStart = stream->getPosition();
    mReader->readToken(&token);
  }
  placeBeforeNextRecord(tokenStart);
  (void)mFormat;
}

// The tokenizer took the next record's name line for a comment. The name
// line is the last comment before the next value, so the stream goes back to
// that comment's "#" (or to where the token was sought when there is none).
void CLightIO::placeBeforeNextRecord(int tokenStart) {
  COrvStream* stream = mReader->stream();
  stream->setPosition(tokenStart);
  int lastComment = -1;
  for (;;) {
    // Taken before the byte is read, so for a "#" it is the position of the "#" itself.
    int at = stream->getPosition();
    int c = mReader->readByte();
    if (c == -1 || isTokenStart(c)) break;
    if (c == '#') {
      lastComment = at;
      do {
        c = mReader->readByte();
      } while (c != -1 && c != '\n' && c != '\r');
      if (c == -1) break;
    }
  }
  stream->setPosition(lastComment >= 0 ? lastComment : tokenStart);
}

} // namespace TdOrv
