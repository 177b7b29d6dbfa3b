/*
 * Fills a CAnimation from a token reader in strict record order: name and settings, then points,
 * then camera keys. Values go into the path as they are read, so a failure partway leaves the
 * earlier ones set.
 */
#include "CAnimationIO.h"

#include "CCamKeyIO.h"
#include "TPendingEntity.h"
#include "CToken.h"
#include "CTokenReader.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {

constexpr const char* kNoReader = "No reader provided in CAnimationIO!";
constexpr const char* kWrongFlag = "Wrong animation flag!";

int countToken(CTokenReader& reader) {
  CToken token;
  reader.readToken(&token);
  return token.toInt();
}

} // namespace

CAnimationIO::CAnimationIO(CTokenReader* reader, int variant) : mReader(reader), mVariant(variant) {}

void CAnimationIO::readPoint(CAnimation& path) {
  if (!mReader) raiseError("Error in CPointIO::read()!");
  COrvVector point{};
  mReader->readVector(&point);
  // Appending comes after the read, so a read that throws adds no point.
  static_cast<COrvVector&>(*path.points().append()) = point;
}

void CAnimationIO::read(CAnimation& path) {
  if (!mReader) raiseError(kNoReader);
  CTokenReader& in = *mReader;
  std::string name;
  in.readText(&name);
  path.setName(name.c_str());
  int flags = in.readInt();
  if (flags < 0 || flags > 3) raiseError(kWrongFlag);
  // A clear bit leaves the path's setting as it was: 2 calls only setActive, 3 calls both.
  if (flags & 1) path.setViewFlags(true);
  if (flags & 2) path.setActive(true);
  path.setDuration(in.readDouble(nullptr));
  path.setNbXImage(in.readInt());
  path.setSpeedOn(in.readInt() != 0);
  path.setSpeed(in.readDouble(nullptr));
  path.setPathClosed(in.readInt() != 0);

  // Each point and key is read before the next is made, so a count larger
  // than the record fails at the end of the data, not in an allocation.
  int points = countToken(in);
  for (int i = 0; i < points; ++i) readPoint(path);
  // These two lie outside the count: 4 reads six points, and zero or a negative count still reads
  // two.
  readPoint(path);
  readPoint(path);

  int keys = countToken(in);
  CCamKeyIO keyReader(mReader);
  for (int i = 0; i < keys; ++i) {
    // An exception in read() skips commit().
    TPendingEntity<CCamKey, COrvCamKey> key(path.keys());
    keyReader.read(*key.get());
    key.commit();
  }
  (void)mVariant;
}

} // namespace TdOrv
