/*
 * Reads the sections of a legacy scene one after another through a single token reader. It looks
 * for no marks between sections, so each step must consume exactly its own values before the next
 * begins. Materials and lights are read into pending entries, committed only after their record
 * was read completely.
 */
#include "CDatabaseIO.h"

#include "CGeometryDBIO.h"
#include "CLegacyScene.h"
#include "CLightIO.h"
#include "CPropertyDBIO.h"
#include "CToken.h"
#include "CTokenReader.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {

int readCount(CTokenReader& reader) {
  CToken token;
  reader.readToken(&token);
  return token.toInt();
}

} // namespace

CDatabaseIO::CDatabaseIO(CLegacyScene& scene, int format) : mScene(scene), mFormat(format) {}

void CDatabaseIO::read(CTokenReader& reader) {
  readMaterials(reader);
  CGeometryDBIO geometry(mScene.geometry);
  geometry.readPoints(reader);
  geometry.readLines(reader);
  geometry.readPolygons(reader);
  readLights(reader);
}

void CDatabaseIO::readMaterials(CTokenReader& reader) {
  if (!mScene.materials) raiseNullPointer("Materials are NULL");
  int count = readCount(reader);
  CPropertyDBIO recordReader(&reader, mFormat, mScene.materialsFromThisApplication);
  // A count of zero or less reads no record.
  for (int i = 0; i < count; ++i) {
    TPendingEntity<CProperty, COrvProperty> material(*mScene.materials);
    recordReader.read(*material.get());
    material.commit();
  }
}

void CDatabaseIO::readLights(CTokenReader& reader) {
  if (!mScene.lights || !mScene.heliodons) raiseNullPointer("Lights are NULL");
  int count = readCount(reader);
  CLightIO recordReader(&reader, mFormat);
  for (int i = 0; i < count; ++i) {
    TPendingEntity<CLight, COrvLight> light(*mScene.lights);
    recordReader.read(*light.get());
    // Type 3 skips commit(); its settings are copied below while the pending light still exists.
    if (light->getType() != 3) {
      light.commit();
      continue;
    }
    // The sun of the older formats lives on as heliodon 0.
    if (mScene.heliodons->count() == 0) mScene.heliodons->append();
    // A second light of type 3 writes to the same heliodon, so the last one read wins.
    CHeliodon* heliodon = mScene.heliodons->item(0);
    heliodon->setActive(light->getActive());
    heliodon->setShadow(light->getShadowType() == 1);
    heliodon->setShadowPower(light->getShadowPower());
    heliodon->setGlobalIllumination(light->getGlobalIllumination());
    heliodon->setGlobalIlluminationPower(light->getGlobalIlluminationPower());
    heliodon->setGlobalIlluminationQuality(light->getGlobalIlluminationQuality());
  }
}

} // namespace TdOrv
