/*
 * Brings the chosen parts of a template document into the export. Control runs through apply: the
 * file is read into a scratch document, filter strips the materials, texture references and lights
 * that the options do not take, and the copy methods carry over what is left. Those methods look
 * at no option themselves, so the order of the steps decides what gets through. The export's
 * document has to exist beforehand, because scene settings, cameras and lights are appended to it
 * or set on it directly.
 */
#include "NativeTemplate.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "AddonResources.h"
#include "COrvAmbient.h"
#include "COrvAtmosphere.h"
#include "COrvBackground.h"
#include "COrvCamera.h"
#include "COrvFileStream.h"
#include "COrvLight.h"
#include "COrvMgr.h"
#include "COrvProperty.h"
#include "COrvUtf8Transcoder.h"
#include "GSException.h"
#include "OrvExporter.h"

namespace VEL {
namespace {

constexpr int kNoMapping = -1;

// Lets unique_ptr give a document back through release() instead of delete. unique_ptr does not
// call it for a null pointer.
struct DocumentRelease {
  void operator()(TdOrv::COrvMgr* document) const { document->release(); }
};

// The two null arguments are where the exporter passes its feedback and external storage; a
// scratch document goes without both. It has the same revision as the exported document. The
// result may be null, which each caller tests.
TdOrv::COrvMgr* newScratchDocument() {
  return TdOrv::COrvMgr::createDocument(nullptr, nullptr, static_cast<TdOrv::EVersionORV>(OrvExporter::kDocumentRevision));
}

// Tests one bit, so a row may name both sources: 3 (host and template) gives true, 1 (host) gives
// false.
bool fromTemplate(UInt8 row) { return (row & kFromTemplate) != 0; }

// Turns a null result into an out-of-memory exception, so the copy methods can use the reference
// without a test of their own.
template <typename T>
T& append(TdOrv::TOrvObjectMgr<T>* list) {
  T* item = list->newOrvObject(-1);
  if (item == nullptr) throw GS::OutOfMemoryException();
  return *item;
}

} // namespace

void NativeTemplate::apply() {
  if (mState.options.useTemplate == 0) return;
  // Held for the length of this call and released on each way out, the early return and exceptions
  // included.
  std::unique_ptr<TdOrv::COrvMgr, DocumentRelease> source(newScratchDocument());
  if (source == nullptr) throw std::runtime_error("Unable to create COrvMgr object");
  if (!read(*source)) return;
  // Has to come before the copies. With lights from the template and the sun from the host,
  // copyLights still runs, and it is this step that keeps the template's sun out.
  filter(*source);
  const OutputOptions& o = mState.options;
  if (o.additionalInfo != 0) copySceneSettings(*source);
  if (fromTemplate(o.cameras)) copyCameras(*source);
  // The textures row alone also gets here, but filter has then emptied the material list, so
  // nothing is copied.
  if (fromTemplate(o.materials) || fromTemplate(o.textures)) copyMaterials(*source);
  if (fromTemplate(o.lights) || fromTemplate(o.sun)) copyLights(*source);
}

bool NativeTemplate::read(TdOrv::COrvMgr& source) const {
  try {
    // The stored path is the host's text (the system code page); the stream
    // takes UTF-8, as every text the add-on gives the library.
    const std::string path = TdOrv::COrvUtf8Transcoder().toUtf8(mState.options.templatePath);
    std::unique_ptr<TdOrv::COrvFileStream> stream(new TdOrv::COrvFileStream(path.c_str(), 0));
    // Caught just below: a nonzero result from the library ends the same way as a runtime_error
    // from opening the file, with false. Exceptions of other types, such as std::bad_alloc, pass
    // through to the caller.
    if (source.read(stream.get()) != 0) throw std::runtime_error("Error while reading the file");
  } catch (const std::runtime_error&) {
    return false;
  }
  return true;
}

void NativeTemplate::filter(TdOrv::COrvMgr& source) const {
  const OutputOptions& o = mState.options;
  TdOrv::TOrvObjectMgr<TdOrv::COrvProperty>* materials = source.getProperties();
  if (!fromTemplate(o.materials)) {
    while (materials->getNbObjects() > 0) materials->removeObject(-1);
  } else if (!fromTemplate(o.textures)) {
    // The material keeps no reference to the template's image either.
    for (int i = 0; i < materials->getNbObjects(); ++i) {
      TdOrv::COrvProperty* material = materials->getOrvObject(i);
      // A material without a mapping has no image to drop and stays as it is.
      if (material == nullptr || material->getMappingType() == kNoMapping) continue;
      material->setMappingType(kNoMapping);
      material->setTextureURL("");
    }
  }

  if (fromTemplate(o.sun) && fromTemplate(o.lights)) return;
  // The sun is the light named like the host's sun light; every other light is a lamp.
  const std::string sunName = mState.texts[kTextSun].ToStdString();
  // Names in the document are UTF-8 while sunName is the host's text, so each name is converted
  // back before the comparison.
  const TdOrv::COrvUtf8Transcoder transcoder(0);
  TdOrv::TOrvObjectMgr<TdOrv::COrvLight>* lights = source.getLights();
  // The index moves on only when a light is kept, since a removal brings the next light to
  // position i. With Lamp, Sun, Lamp and just the sun taken, i = 0 is removed, the sun now at 0 is
  // kept, and the lamp at 1 is removed.
  for (int i = 0; i < lights->getNbObjects();) {
    const TdOrv::COrvLight* light = lights->getOrvObject(i);
    const char* name = light != nullptr ? light->getName() : nullptr;
    // A missing light or one without a name counts as a lamp.
    const bool isSun = name != nullptr && transcoder.fromUtf8(name) == sunName;
    if (isSun ? fromTemplate(o.sun) : fromTemplate(o.lights)) {
      ++i;
    } else {
      lights->removeObject(i);
    }
  }
}

void NativeTemplate::copySceneSettings(TdOrv::COrvMgr& source) const {
  TdOrv::COrvMgr& target = *mState.document;
  target.getAmbient()->setColor(*source.getAmbient()->getColor());

  const TdOrv::COrvAtmosphere& fog = *source.getAtmosphere();
  TdOrv::COrvAtmosphere& toFog = *target.getAtmosphere();
  toFog.setUsed(fog.getUsed());
  // When the template's fog is off, just that flag is carried over and the target keeps its own
  // fog values.
  if (fog.getUsed()) {
    toFog.setColor(*fog.getColor());
    toFog.setHighDensity(fog.getHighDensity());
    toFog.setMediumDensity(fog.getMediumDensity());
    toFog.setLowDensity(fog.getLowDensity());
    toFog.setScale(fog.getScale());
    toFog.setDistanceMinimum(fog.getDistanceMinimum());
    toFog.setDistanceMaximum(fog.getDistanceMaximum());
    toFog.setNoise(fog.getNoise());
  }

  const TdOrv::COrvBackground& background = *source.getBackground();
  TdOrv::COrvBackground& toBackground = *target.getBackground();
  // Colours, direction and URL are copied whatever the type is.
  toBackground.setType(background.getType());
  toBackground.setColor(*background.getColor());
  toBackground.setSecondColor(*background.getSecondColor());
  toBackground.setUpDirection(*background.getUpDirection());
  toBackground.setLinePower(background.getLinePower());
  toBackground.setURL(background.getURL());
}

void NativeTemplate::copyCameras(TdOrv::COrvMgr& source) const {
  TdOrv::TOrvObjectMgr<TdOrv::COrvCamera>* cameras = source.getCameras();
  for (int i = 0; i < cameras->getNbObjects(); ++i) {
    const TdOrv::COrvCamera* from = cameras->getOrvObject(i);
    // Skipped before append, so a gap in the template's list does not leave an empty camera in the
    // export.
    if (from == nullptr) continue;
    TdOrv::COrvCamera& camera = append(mState.document->getCameras());
    camera.setName(from->getName());
    camera.setPosition(*from->getPosition());
    camera.setTarget(*from->getTarget());
    camera.setViewFlag2(from->getViewFlag2());
    camera.setRoll(from->getRoll());
    camera.setFocal(from->getFocal());
    // The mark is set but not cleared here: a template without a current camera leaves the
    // export's choice as it was.
    if (from->isCurrent()) camera.setCurrent();
  }
}

// Collects the materials in a document of their own instead of the export's, so that they can be
// merged with the host's later. That document belongs to mState and is released by the exporter's
// destructor, also when a copy below throws.
void NativeTemplate::copyMaterials(TdOrv::COrvMgr& source) const {
  if (mState.templateMaterials == nullptr) {
    mState.templateMaterials = newScratchDocument();
    if (mState.templateMaterials == nullptr) throw GS::OutOfMemoryException();
  }
  TdOrv::TOrvObjectMgr<TdOrv::COrvProperty>* materials = source.getProperties();
  for (int i = 0; i < materials->getNbObjects(); ++i) {
    const TdOrv::COrvProperty* from = materials->getOrvObject(i);
    if (from == nullptr) continue;
    // Unlike an unreadable template, a material that fails to load ends the export.
    if (!append(mState.templateMaterials->getProperties()).loadFrom(*from)) throw GS::GeneralException();
  }
}

// Sun and lamps are treated alike, as filter has already removed the lights that are not wanted.
void NativeTemplate::copyLights(TdOrv::COrvMgr& source) const {
  TdOrv::TOrvObjectMgr<TdOrv::COrvLight>* lights = source.getLights();
  for (int i = 0; i < lights->getNbObjects(); ++i) {
    const TdOrv::COrvLight* from = lights->getOrvObject(i);
    if (from == nullptr) continue;
    TdOrv::COrvLight& light = append(mState.document->getLights());
    light.setName(from->getName());
    light.setType(from->getType());
    light.setActive(from->getActive());
    light.setColor(*from->getColor());
    light.setPower(from->getPower());
    light.setDistanceNear(from->getDistanceNear());
    light.setDistanceFar(from->getDistanceFar());
    light.setPosition(*from->getPosition());
    light.setTarget(*from->getTarget());
    light.setConeAngle(from->getConeAngle());
    light.setSharpness(from->getSharpness());
    light.setShadowType(from->getShadowType());
    light.setShadowPower(from->getShadowPower());
    light.setMapSize(from->getMapSize());
    light.setBias(from->getBias());
    light.setGlobalIllumination(from->getGlobalIllumination());
    light.setGlobalIlluminationPower(from->getGlobalIlluminationPower());
    light.setGlobalIlluminationQuality(from->getGlobalIlluminationQuality());
  }
}

} // namespace VEL
