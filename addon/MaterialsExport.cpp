#include "MaterialsExport.h"
#include "SaveFailure.h"

#include "ACAPinc.h"
#include "COrvProperty.h"
#include "GSException.h"
#include "ModelTable.h"

namespace VEL {
namespace {

// Switches the host's 3D component access on, and off again when the scope ends.
class ComponentAccess {
public:
  ComponentAccess() { set(1); }
  ~ComponentAccess() { set(0); }
  ComponentAccess(const ComponentAccess&) = delete;
  ComponentAccess& operator=(const ComponentAccess&) = delete;

private:
  static void set(Int32 on) { ACAPI_Environment(APIEnv_3DAccessID, &on); }
};

} // namespace

void MaterialsExport::appendMaterial() {
  if (mState.document->getProperties()->newOrvObject(-1) == nullptr) throw GS::OutOfMemoryException();
}

void MaterialsExport::writeTextures() {
  // Not built yet: the host's textures are not written as image files.
}

void MaterialsExport::exportHostMaterials() {
  Int32 count = 0;
  checkHostCall(ACAPI_3D_GetNum(API_UmatID, &count), "ACAPI_3D_GetNum");
  ComponentAccess access;
  for (Int32 a = 1; a <= count; ++a) {
    API_Component3D component{};
    component.header.typeID = API_UmatID;
    component.header.index = a;
    checkHostCall(ACAPI_3D_GetComponent(&component), "ACAPI_3D_GetComponent");
    appendMaterial();
  }
}

void MaterialsExport::exportOwnTextureMaterials() {
  const EXPModelFunctionTable& table = ModelTable::get();
  EXPModel* model = mState.model;
  Int32 elementCount = 0;
  ModelTable::check(table.model->getElementCount(model, &elementCount));
  for (Int32 e = 1; e <= elementCount; ++e) {
    EXPElementRec element{};
    ModelTable::check(table.model->getElement(model, e, &element));
    struct ElementGuard {
      const EXPModelFunctionTable& table;
      EXPHandle handle;
      ~ElementGuard() { table.model->release(handle); }
    } elementGuard{table, element.handle};
    for (Int32 b = 1; b <= element.bodyCount; ++b) {
      EXPBodyRec body{};
      ModelTable::check(table.element->getBody(&element, b, &body));
      struct BodyGuard {
        const EXPModelFunctionTable& table;
        EXPHandle handle;
        ~BodyGuard() { table.element->release(handle); }
      } bodyGuard{table, body.handle};
      for (Int32 p = 1; p <= body.polygonCount; ++p) {
        EXPPolygonRec polygon{};
        ModelTable::check(table.body->getPolygon(&body, p, &polygon));
        table.body->release(polygon.handle);
        if (polygon.textureIndex == 0) continue;
        EXPTextureRec texture{};
        ModelTable::check(table.texture->getTexture(model, polygon.textureIndex, &texture));
        table.texture->release(texture.handle);
        if (texture.valid) appendMaterial();
      }
    }
  }
}

} // namespace VEL
