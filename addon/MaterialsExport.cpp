/*
 * Fills the document's material list and writes the image files it refers to. writeTextures has to
 * run first: it fills texturePaths, from which textureUrl answers for the later steps, and it
 * redirects the template materials to their copied images before these materials are loaded into
 * the document. exportHostMaterials comes next and exportOwnTextureMaterials last, since both
 * append to the same list. The shared export state also records written files and a newly made
 * folder, which removeWrittenFiles uses to undo a failed export.
 */
#include "MaterialsExport.h"
#include "PathSeparator.h"
#include "SaveFailure.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ACAPinc.h"
#include "AddonResources.h"
#include "COrvMgr.h"
#include "COrvProperty.h"
#include "ComponentAccess.h"
#include "FileUrl.h"
#include "GSException.h"
#include "GXPixMap.h"
#include "HostColor.h"
#include "HostMaterialName.h"
#include "IOFile.h"
#include "IOFileSystem.h"
#include "IOFolder.h"
#include "MaterialOrder.h"
#include "ModelTable.h"
#include "OrvExporter.h"

namespace VEL {
namespace {

constexpr int kTextureNameSize = 256;  // at most 255 characters
constexpr int kPlanarMapping = 7;
constexpr int kNoMapping = -1;

// A model record handed back to its table when the scope ends.
template <typename Release>
class RecordGuard {
public:
  // Construct it only after the call that filled the record has succeeded. Copying is ruled out
  // because two guards would release the same handle twice.
  RecordGuard(Release release, EXPHandle handle) : mRelease(release), mHandle(handle) {}
  ~RecordGuard() { mRelease(mHandle); }
  RecordGuard(const RecordGuard&) = delete;
  RecordGuard& operator=(const RecordGuard&) = delete;

private:
  Release mRelease;
  EXPHandle mHandle;
};

struct PixMapGuard {
  GSPixMapHandle pixMap;
  // Set and cleared by writeTexture around its access to the pixels, so that an exception in
  // between still unlocks the pixmap before it is deleted.
  bool locked = false;
  ~PixMapGuard() {
    if (locked) GXUnlockGSPixMap(pixMap);
    GXDeleteGSPixMap(pixMap);
  }
};

// The mapping every exported texture gets: repeated, one texture per unit,
// flipped along y, planar.
void setTextureMapping(TdOrv::COrvProperty& material, const std::string& url, double angle) {
  // An empty URL leaves the material's URL alone, while the mapping below is set all the same.
  // This happens for a polygon that uses texture 1, which has no file.
  if (!url.empty()) material.setTextureURL(url.c_str());
  material.setAngle(angle);
  material.setRepeat(true, true);
  material.setMapSize(1.0, 1.0);
  material.setInvert(false, true);
  material.setMappingType(kPlanarMapping);
}

// The material stays in the document's list and callers fill it in place; a null result is turned
// into an exception here, so they need no check.
TdOrv::COrvProperty& appendMaterial(TdOrv::COrvMgr* document) {
  TdOrv::COrvProperty* material = document->getProperties()->newOrvObject(-1);
  if (material == nullptr) throw GS::OutOfMemoryException();
  return *material;
}

std::string nameOf(const TdOrv::COrvProperty* material) {
  const char* name = material != nullptr ? material->getName() : nullptr;
  return name != nullptr ? name : "";
}

// Gives one name per list position, empty for a missing object or name, because mergeMaterialOrder
// returns indices that are later used on these same lists. Without a template document the result
// is empty and the host's order stands.
std::vector<std::string> materialNames(TdOrv::COrvMgr* document) {
  std::vector<std::string> names;
  if (document == nullptr) return names;
  TdOrv::TOrvObjectMgr<TdOrv::COrvProperty>* list = document->getProperties();
  for (int i = 0; i < list->getNbObjects(); ++i) names.push_back(nameOf(list->getOrvObject(i)));
  return names;
}

} // namespace

MaterialsExport::MaterialsExport(OrvExportState& state)
    : mState(state), mNames(state.texts[kTextTexture].ToStdString()) {}

void MaterialsExport::makeTextureFolder() {
  // A path already in the state means the folder has been made, so both writeTextures and
  // copyTemplateTextures can call this without regard to each other.
  if (!mState.textureFolder.IsEmpty()) return;
  if (mState.params.destination == nullptr) throw GS::NullPointerException();
  IO::Location folder = *mState.params.destination;
  IO::Name name;
  if (folder.GetLastLocalName(&name) != NoError) throw GS::GeneralException();
  std::string stem = name.ToStdString();
  std::string::size_type dot = stem.rfind('.');
  // Only the last extension goes: "plan.v2.x" leads to "plan.v2_Textures".
  if (dot != std::string::npos) stem.erase(dot);
  stem += "_";
  stem += mState.texts[kTextTextures].ToStdString();
  if (folder.SetLastLocalName(IO::Name(stem)) != NoError) throw GS::GeneralException();
  // Asked before the creation below, which would make the answer true in either case. Only a
  // folder that was not there before may be deleted after a failure.
  const bool existed = IO::fileSystem.Exists(folder);
  IO::Folder created(folder, IO::Folder::Create);
  if (created.GetStatus() != NoError) throw GS::GeneralException();
  mState.textureFolderCreated = !existed;
  if (folder.ToPath(&mState.textureFolder) != NoError) throw GS::GeneralException();
}

void MaterialsExport::writeTextures() {
  const EXPModelFunctionTable& table = ModelTable::get();
  Int32 count = 0;
  ModelTable::check(table.model->getTextureCount(mState.model, &count));
  // Starts from an empty list so that texture t ends up at position t - 2, which textureUrl relies
  // on.
  mState.texturePaths.clear();
  if (count >= 1) makeTextureFolder();
  for (Int32 t = 2; t <= count; ++t) writeTexture(t);
  // Runs after the host's textures, and only with a template document. It changes that document's
  // materials, not the exported one's.
  if ((mState.options.textures & kFromTemplate) && mState.templateMaterials != nullptr) copyTemplateTextures();
}

void MaterialsExport::writeTexture(Int32 t) {
  const EXPModelFunctionTable& table = ModelTable::get();
  EXPTextureRec texture{};
  ModelTable::check(table.texture->getTexture(mState.model, t, &texture));
  // Keeps the record until the function ends, because texture.pixels is still read further down.
  RecordGuard<GSErrCode (*)(EXPHandle)> guard(table.texture->release, texture.handle);
  if (!texture.valid) {
    // Nothing to write: materials of this texture get no reference to a file.
    if (mState.texturePaths.append(GS::String()) != NoError) throw GS::OutOfMemoryException();
    return;
  }
  char name[kTextureNameSize] = {};
  bool named = table.texture->getTextureName(&texture, name, kTextureNameSize) == NoError;
  name[kTextureNameSize - 1] = '\0';
  const std::string fileName = mNames.take(named ? name : nullptr, t);

  // A negative size would turn into a huge unsigned number in the byte count of the copy below.
  if (texture.width <= 0 || texture.height <= 0) throw GS::GeneralException();
  if (texture.pixels == nullptr) throw GS::NullPointerException();
  PixMapGuard pixMap{GXCreateGSPixMap(texture.width, texture.height, 72, 72, 0)};
  if (pixMap.pixMap == nullptr) throw GS::OutOfMemoryException();
  // The pixel address is used only between lock and unlock, and the lock is off again before the
  // image is encoded.
  GXLockGSPixMap(pixMap.pixMap);
  pixMap.locked = true;
  void* pixels = GXGetGSPixMapBaseAddr(pixMap.pixMap);
  if (pixels == nullptr) throw GS::NullPointerException();
  // Four bytes a pixel in one run, so neither side may pad its rows: 100 by 50 pixels take 20000
  // bytes.
  std::memcpy(pixels, texture.pixels, static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4);
  GXUnlockGSPixMap(pixMap.pixMap);
  pixMap.locked = false;

  GS::String path = GS::String::Printf("%s%c%s", mState.textureFolder.ToCStr(), kPathSeparator, fileName.c_str());
  IO::Location location(path);
  IO::File file(location, IO::File::Create);
  const std::string failure = "cannot write the texture \"" + std::string(path.ToCStr()) + "\"";
  if (file.GetStatus() != NoError) throw GS::GeneralException(failure.c_str(), file.GetStatus());
  // Counted as written from here on, so that a failed write leaves no part of it.
  mState.writtenFiles.push_back(path);
  GSErrCode opened = file.Open(IO::File::WriteEmptyMode);
  if (opened != NoError) throw GS::GeneralException(failure.c_str(), opened);
  GSErrCode written = CGXWritePixMapFile(file, "image/jpeg", pixMap.pixMap, 24, 0);
  // Closed even when the write failed. A failed close counts as a failed write too, but the
  // write's own error is reported first.
  GSErrCode closed = file.Close();
  if (written != NoError || closed != NoError)
    throw GS::GeneralException(failure.c_str(), written != NoError ? written : closed);
  if (mState.texturePaths.append(path) != NoError) throw GS::OutOfMemoryException();
}

// Template materials keep their textures as copies in the texture folder; a
// texture whose file cannot be had is dropped from its material. A URL that
// is not a file URL fails the step.
void MaterialsExport::copyTemplateTextures() {
  // Needed here as well, since a model without textures has not made the folder yet.
  makeTextureFolder();
  TdOrv::TOrvObjectMgr<TdOrv::COrvProperty>* list = mState.templateMaterials->getProperties();
  std::vector<std::pair<std::string, std::string>> copied;  // source path, target URL
  for (int i = 0; i < list->getNbObjects(); ++i) {
    TdOrv::COrvProperty* material = list->getOrvObject(i);
    if (material == nullptr || material->getMappingType() == kNoMapping) continue;
    const char* url = material->getTextureURL();
    if (url == nullptr || *url == '\0') continue;  // a mapping without an image: nothing to copy
    const std::string source = fileUrlToPath(url);
    std::string targetUrl;
    // Several template materials may share an image; it is then copied once, and the later ones
    // take the URL of the first copy.
    for (const auto& done : copied)
      if (done.first == source) targetUrl = done.second;
    IO::Location from(source.c_str());
    if (targetUrl.empty() && from.IsLegal()) {
      IO::Name name;
      if (from.GetLastLocalName(&name) == NoError) {
        GS::String path = GS::String::Printf("%s%c%s", mState.textureFolder.ToCStr(), kPathSeparator,
                                             mNames.takeFileName(name.ToStdString(), i + 1).c_str());
        IO::Location target(path);
        // Decided before the branch that deletes an existing target, which would here destroy the
        // source itself. The path is also kept out of writtenFiles, so that undoing a failed
        // export does not delete the template's own image.
        if (source == path.ToStdString()) {
          // The template's image is already in place (the destination is its own template).
          targetUrl = pathToFileUrl(path.ToCStr());
          copied.push_back({source, targetUrl});
        } else if (IO::fileSystem.Exists(target)) {
          IO::fileSystem.Delete(target);
        }
        // A URL set above means that the image is already in place and skips the copy. A failed
        // copy leaves the URL empty, which leads to the removal of the mapping below.
        if (targetUrl.empty() && IO::fileSystem.Copy(from, target) == NoError) {
          mState.writtenFiles.push_back(path);
          targetUrl = pathToFileUrl(path.ToCStr());
          copied.push_back({source, targetUrl});
        }
      }
    }
    if (targetUrl.empty()) {
      material->setMappingType(kNoMapping);
      material->setTextureURL("");
    } else {
      material->setTextureURL(targetUrl.c_str());
    }
  }
}

std::string MaterialsExport::textureUrl(Int32 t) const {
  // Texture 2 reads entry 0 and texture 5 entry 3. Texture 1, no texture (0) and an index past the
  // list all give an empty URL.
  if (t < 2 || static_cast<size_t>(t - 2) >= mState.texturePaths.size()) return "";
  const GS::String& path = mState.texturePaths[static_cast<size_t>(t - 2)];
  return path.IsEmpty() ? "" : pathToFileUrl(path.ToCStr());
}

void MaterialsExport::exportHostMaterials() {
  convertHostMaterials();
  addMaterialsInOrder();
}

void MaterialsExport::convertHostMaterials() {
  Int32 count = 0;
  checkHostCall(ACAPI_3D_GetNum(API_UmatID, &count), "ACAPI_3D_GetNum");
  // The converted materials go into a document of their own first, so that their names can be
  // compared with the template's before anything enters the exported document.
  if (mState.hostMaterials == nullptr) {
    mState.hostMaterials =
        TdOrv::COrvMgr::createDocument(nullptr, nullptr, static_cast<TdOrv::EVersionORV>(OrvExporter::kDocumentRevision));
    if (mState.hostMaterials == nullptr) throw GS::OutOfMemoryException();
  }
  const EXPModelFunctionTable& table = ModelTable::get();
  ComponentAccess access;
  // Every pass appends exactly one material, which puts host material a at position a - 1.
  // Skipping one would shift the material indices of the polygons.
  for (Int32 a = 1; a <= count; ++a) {
    API_Component3D component{};
    component.header.typeID = API_UmatID;
    component.header.index = a;
    checkHostCall(ACAPI_3D_GetComponent(&component), "ACAPI_3D_GetComponent");
    const API_UmatData& host = component.umat.data;
    TdOrv::COrvProperty& material = appendMaterial(mState.hostMaterials);
    // The name may fill its array without a terminating zero, so the length is limited to the
    // array's size.
    std::string name(host.name, strnlen(host.name, sizeof host.name));
    material.setName(materialName(name).c_str());
    material.setSmooth(1.0);
    material.setDiffuse(percentColor(host.surfaceColor, host.diffusePc));
    material.setSpecular(percentColor(host.specularColor, host.specularPc));
    // Percent to a fraction: 50 becomes 0.5.
    material.setGlossy(host.shininessPc * 0.01);

    EXPMaterialRec model{};
    ModelTable::check(table.material->getMaterial(mState.model, a, &model));
    // Released at once, as only the index and angle already held in the local record are read
    // afterwards.
    table.material->release(model.handle);
    if (model.textureIndex >= 2) {
      const std::string url = textureUrl(model.textureIndex);
      // A texture without a file leaves the material with its colours only.
      if (!url.empty()) setTextureMapping(material, url, model.textureAngle);
    }
  }
}

// The template's materials first, then each host material at its own
// position or in place of its template namesake.
void MaterialsExport::addMaterialsInOrder() {
  try {
    mState.materialOrder = mergeMaterialOrder(materialNames(mState.templateMaterials), materialNames(mState.hostMaterials));
  } catch (const std::bad_alloc&) {
    // Memory failure leaves here as the same exception type that the other steps raise.
    throw GS::OutOfMemoryException();
  }
  for (const MaterialOrderEntry& entry : mState.materialOrder) {
    // entry.index counts from 0 within its own source list. Template entries exist only when there
    // is a template document, so source is not null for them.
    TdOrv::COrvMgr* source = entry.fromTemplate ? mState.templateMaterials : mState.hostMaterials;
    const TdOrv::COrvProperty* from = source->getProperties()->getOrvObject(entry.index);
    if (from == nullptr) throw GS::NullPointerException();
    // The content is loaded into a new material of the document.
    if (!appendMaterial(mState.document).loadFrom(*from)) throw GS::GeneralException();
  }
}

// Appends one material per textured polygon, without sharing: two polygons with the same texture
// give two materials. Polygons with index 0 or an invalid texture append nothing, so code that
// numbers these materials has to skip the same polygons and walk elements, bodies and polygons in
// the same order.
void MaterialsExport::exportOwnTextureMaterials() {
  const EXPModelFunctionTable& table = ModelTable::get();
  EXPModel* model = mState.model;
  Int32 elementCount = 0;
  ModelTable::check(table.model->getElementCount(model, &elementCount));
  for (Int32 e = 1; e <= elementCount; ++e) {
    EXPElementRec element{};
    ModelTable::check(table.model->getElement(model, e, &element));
    // Element and body stay held while their inner loops run, because the calls there still use
    // them. Polygon and texture records are released right after they are fetched, as only plain
    // fields of the local copies are read.
    RecordGuard<GSErrCode (*)(EXPHandle)> elementGuard(table.model->release, element.handle);
    for (Int32 b = 1; b <= element.bodyCount; ++b) {
      EXPBodyRec body{};
      ModelTable::check(table.element->getBody(&element, b, &body));
      RecordGuard<GSErrCode (*)(EXPHandle)> bodyGuard(table.element->release, body.handle);
      for (Int32 p = 1; p <= body.polygonCount; ++p) {
        EXPPolygonRec polygon{};
        ModelTable::check(table.body->getPolygon(&body, p, &polygon));
        table.body->release(polygon.handle);
        if (polygon.textureIndex == 0) continue;
        EXPTextureRec texture{};
        ModelTable::check(table.texture->getTexture(model, polygon.textureIndex, &texture));
        table.texture->release(texture.handle);
        if (!texture.valid) continue;
        // Only the mapping is set; name and colours stay as the new material came.
        setTextureMapping(appendMaterial(mState.document), textureUrl(polygon.textureIndex), 0.0);
      }
    }
  }
}

// Static and driven by the state alone, so it needs no live exporter. Files go first, the newest
// before the oldest, to leave the folder empty for its own deletion. Failed deletions are ignored,
// and the cleared list and flag make a repeated call harmless.
void MaterialsExport::removeWrittenFiles(OrvExportState& state) {
  for (auto file = state.writtenFiles.rbegin(); file != state.writtenFiles.rend(); ++file)
    IO::fileSystem.Delete(IO::Location(*file));
  state.writtenFiles.clear();
  if (state.textureFolderCreated && !state.textureFolder.IsEmpty()) IO::fileSystem.Delete(IO::Location(state.textureFolder));
  state.textureFolderCreated = false;
}

} // namespace VEL
