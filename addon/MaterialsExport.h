// The material steps of the native export: the host's textures as image
// files beside the document, the host's materials, and one material for each
// polygon that carries a texture of its own. The document's material at
// position b is host material b + 1, followed by the own-texture materials in
// the order of the model's polygons: the material indices that the external
// storage gives the polygons rely on this order.
#pragma once
#include "OrvExportState.h"

namespace VEL {

class MaterialsExport {
public:
  explicit MaterialsExport(OrvExportState& state) : mState(state) {}

  // Writing texture images is not part of this build: no image file and no
  // texture folder are written.
  void writeTextures();
  // One document material for each host material, in host order. The
  // material settings (name, colours, texture) and the merge with a
  // template's materials are not part of this build: each material keeps
  // the library's defaults.
  void exportHostMaterials();
  // One document material for each polygon with a valid texture of its own,
  // with the library's defaults (its texture reference is not part of this build).
  void exportOwnTextureMaterials();

private:
  void appendMaterial();

  OrvExportState& mState;
};

} // namespace VEL
