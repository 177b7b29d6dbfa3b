// The material steps of the native export: the host's textures as JPEG files
// in a folder beside the document (and a template's texture files copied
// there), the host's materials merged with a template's, and one material for
// each polygon that carries a texture of its own. The document's material at
// position b is host material b + 1 (or its template namesake), followed by
// the template's other materials and then the own-texture materials in the
// order of the model's polygons: the material indices that the external
// storage gives the polygons rely on this order.
#pragma once
#include "OrvExportState.h"
#include "TextureFileNames.h"

namespace VEL {

class MaterialsExport {
public:
  explicit MaterialsExport(OrvExportState& state);

  // Host textures 2 onwards as JPEG files into the texture folder
  // ("<destination name>_Textures" beside the destination), created when the
  // model has a texture; texture 1 is never written. A texture that is not
  // valid gets no file (and materials get no reference to it). When the
  // options take textures from the template, the template materials' texture
  // files are copied into the folder too. A folder that cannot be had or an
  // image that cannot be made or written raises.
  void writeTextures();
  // The host's materials converted (name, colours, glossiness, texture),
  // merged with the template's materials and added to the document.
  void exportHostMaterials();
  // One document material for each polygon with a valid texture of its own.
  void exportOwnTextureMaterials();
  // Removes the files and the folder this export wrote; for a failed export.
  static void removeWrittenFiles(OrvExportState& state);

private:
  void makeTextureFolder();
  void writeTexture(Int32 texture);
  void copyTemplateTextures();
  // The texture URL for host texture t (2 or more), empty when it has no file.
  std::string textureUrl(Int32 texture) const;
  void convertHostMaterials();
  void addMaterialsInOrder();

  OrvExportState& mState;
  TextureFileNames mNames;
};

} // namespace VEL
