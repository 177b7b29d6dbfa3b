/*
 * Makes the texture folder beside the destination, writes the host's textures into it through a
 * pixmap and a scratch file, then has copyLegacyTemplateTextures deal with the template's. The
 * results are left in the export state: the folder's path, one path per host texture from the
 * second on, the images written and whether the folder is new. removeLegacyTextures works from the
 * last two to undo a failed export, so they have to be kept up to date as the work proceeds.
 */
#include "LegacyTextures.h"

#include <cstring>

#include "AddonResources.h"
#include "GSException.h"
#include "PathSeparator.h"
#include "GXPixMap.h"
#include "IOFileSystem.h"
#include "IOFolder.h"
#include "IOUtilScratchFile.h"
#include "LegacyTemplate.h"
#include "ModelTable.h"
#include "TextureFileNames.h"

namespace VEL {
namespace {

constexpr char kSeparator = kPathSeparator;

void writeImage(const EXPTextureRec& texture, const GS::String& path) {
  // Checked before the sizes are converted to an unsigned type below, where a negative one would
  // become huge.
  if (texture.width <= 0 || texture.height <= 0) throw GS::GeneralException();
  if (texture.pixels == nullptr) throw GS::NullPointerException();
  GSPixMapHandle pixMap = GXCreateGSPixMap(texture.width, texture.height, 72, 72, 0);
  if (pixMap == nullptr) throw GS::OutOfMemoryException();
  // Deletes the pixmap on each way out from here, but does not unlock it; the null branch below
  // therefore unlocks by hand before it throws.
  struct PixMapGuard {
    GSPixMapHandle pixMap;
    ~PixMapGuard() { GXDeleteGSPixMap(pixMap); }
  } guard{pixMap};
  GXLockGSPixMap(pixMap);
  void* pixels = GXGetGSPixMapBaseAddr(pixMap);
  if (pixels == nullptr) {
    GXUnlockGSPixMap(pixMap);
    throw GS::NullPointerException();
  }
  // Copied in one piece at four bytes a pixel, so both sides need rows without padding: 256 by 256
  // pixels take 262144 bytes. The factors are widened first to keep the product out of Int32
  // arithmetic.
  std::memcpy(pixels, texture.pixels,
                static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4);
  GXUnlockGSPixMap(pixMap);
  IOUtil::ScratchFile file{IO::Location(path)};
  // The conditions run from left to right and stop at the first failure, so the file is made
  // permanent only after a complete write.
  if (file.Open() != NoError || CGXWritePixMapFile(*file.GetFile(), "image/jpeg", pixMap, 24, 0) != NoError ||
      file.MakePermanent(GSTypeCode("JPEG"), GSTypeCode("ORV2")) != NoError)
    throw GS::GeneralException();
}

// Host textures 2 to count as JPEG images into the texture folder.
void writeHostTextures(LegacyExportState& state, Int32 count) {
  const EXPModelFunctionTable& table = ModelTable::get();
  TextureFileNames names(state.texts[kTextTexture].ToStdString());
  for (Int32 t = 2; t <= count; ++t) {
    EXPTextureRec texture{};
    ModelTable::check(table.texture->getTexture(state.model, t, &texture));
    // Holds the record while writeImage reads its pixels, and releases it at the end of each pass,
    // also on continue or an exception.
    struct TextureGuard {
      const EXPModelFunctionTable& table;
      EXPHandle handle;
      ~TextureGuard() { table.texture->release(handle); }
    } guard{table, texture.handle};
    if (!texture.valid) {
      // Nothing to write: materials of this texture get no map.
      if (state.texturePaths.append(GS::String()) != NoError) throw GS::OutOfMemoryException();
      continue;
    }
    char buffer[256] = {};
    const bool named = table.texture->getTextureName(&texture, buffer, sizeof buffer) == NoError;
    // Guarantees an end to the name even if the call filled the whole buffer.
    buffer[sizeof buffer - 1] = '\0';
    const GS::String image(names.take(named ? buffer : nullptr, static_cast<int>(t)).c_str());
    GS::String path = GS::String::Printf("%s%c%s", state.textureFolder.ToCStr(), kSeparator, image.ToCStr());
    writeImage(texture, path);
    // Reached only when writeImage did not throw, so the list names finished images.
    state.writtenImages.push_back(path);
    if (state.texturePaths.append(path) != NoError) throw GS::OutOfMemoryException();
  }
}

} // namespace

void writeLegacyTextures(LegacyExportState& state) {
  const EXPModelFunctionTable& table = ModelTable::get();
  Int32 count = 0;
  ModelTable::check(table.model->getTextureCount(state.model, &count));
  // The template's maps need the folder too.
  if (count < 1 && !legacyTemplateHasMaps(state)) return;
  GS::String destination;
  if (state.params.destination == nullptr || state.params.destination->ToPath(&destination) != NoError)
    throw GS::GeneralException();
  std::string folderPath = destination.ToStdString();
  std::string::size_type slash = folderPath.find_last_of(kSeparator);
  // Keeps the separator. A destination "/out/plan.x" with the name "plan.x" gives
  // "/out/plan_Textures"; a path without a separator leaves a relative folder name.
  folderPath = slash == std::string::npos ? "" : folderPath.substr(0, slash + 1);
  std::string name = state.params.destinationName != nullptr ? state.params.destinationName : "";
  std::string::size_type dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  folderPath += name + "_" + state.texts[kTextTextures].ToStdString();
  const IO::Location folderLocation(folderPath.c_str());
  // Has to be asked before the folder is created, since afterwards it exists in either case. The
  // answer decides whether a failed export may delete the folder.
  const bool existed = IO::fileSystem.Exists(folderLocation);
  IO::Folder folder(folderLocation, IO::Folder::Create);
  if (folder.GetStatus() != NoError || folder.GetLocation().ToPath(&state.textureFolder) != NoError)
    throw GS::GeneralException();
  state.textureFolderCreated = !existed;

  if ((state.options.textures & kFromHost) && count >= 2) writeHostTextures(state, count);
  copyLegacyTemplateTextures(state);
}

void removeLegacyTextures(LegacyExportState& state) {
  // Images go before the folder, which can only be deleted empty. Clearing the list and the flag
  // makes a second call do nothing.
  for (auto image = state.writtenImages.rbegin(); image != state.writtenImages.rend(); ++image)
    IO::fileSystem.Delete(IO::Location(*image));
  state.writtenImages.clear();
  // Deleting a folder that still holds files fails and leaves it.
  if (state.textureFolderCreated && !state.textureFolder.IsEmpty())
    IO::fileSystem.Delete(IO::Location(state.textureFolder));
  state.textureFolderCreated = false;
}

} // namespace VEL
