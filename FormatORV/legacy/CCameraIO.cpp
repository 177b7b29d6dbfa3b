/*
 * Reads one camera record and copies it into a camera. The reads are the same for both formats;
 * `full` (format 2) only decides how much is stored. Nothing is stored until the flags are read; a
 * failure after that leaves the camera partly filled.
 */
#include "CCameraIO.h"

#include "CTokenReader.h"
#include "LegacyRecord.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {

constexpr const char* kNoReader = "No reader provided in CCameraIO!";
constexpr const char* kWrongFormat = "Wrong format in CCameraIO!";
constexpr const char* kPlexoraSpacing = "Warning, presuming Plexora wrong view flag spacing (300.0)";
constexpr int kDepthOfFieldBit = 1 << 7;

} // namespace

CCameraIO::CCameraIO(CTokenReader* reader, int format) : mReader(reader), mFormat(format) {}

void CCameraIO::read(CCamera& camera) {
  if (!mReader) raiseError(kNoReader);
  if (mFormat != 1 && mFormat != 2) raiseError(kWrongFormat);
  const bool full = mFormat == 2;

  std::string name;
  mReader->readText(&name);
  COrvVector position{}, target{}, unused{}, clearness{};
  mReader->readVector(&position);
  mReader->readVector(&target);
  mReader->readVector(&unused);
  mReader->readVector(&unused);
  mReader->readVector(&clearness);
  double flags = mReader->readDouble(nullptr);

  camera.setName(name.c_str());
  camera.setPosition(position);
  camera.setTarget(target);
  COrvDepthOfField& depth = camera.viewInfo().depthOfField();
  if (full) depth.setClearnessPoint(clearness);

  // The next value is then already the roll, so the two reads of the other branch must not happen;
  // setUsed() is not called either.
  if (flags == 300.0) {
    tell(mReader->document(), kPlexoraSpacing);
    camera.setViewFlags(3);
  } else {
    int viewFlags = truncatedInt(flags);
    camera.setViewFlags(viewFlags);
    // Flags of 131 (128 + 3) switch the depth of field on, 3 switches it off.
    depth.setUsed((viewFlags & kDepthOfFieldBit) != 0);
    int type = mReader->readInt();
    double distanceInverse = mReader->readDouble(nullptr);
    if (full) {
      depth.setType(type);
      depth.setClearnessDistInv(distanceInverse);
    }
  }
  double roll = mReader->readDouble(nullptr);
  double focal = mReader->readDouble(nullptr);
  double sizeInverse = mReader->readDouble(nullptr);
  if (full) {
    camera.setRoll(roll);
    camera.setFocal(focal);
    depth.setClearnessSizeInv(sizeInverse);
  }
}

} // namespace TdOrv
