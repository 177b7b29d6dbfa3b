/*
 * Turns a scene document into an Assimp scene in memory and has Assimp write it. CExporter first
 * copies the document's points, then sorts the polygons into one CMeshBuilder for each material,
 * cutting them into triangles where needed, and last moves materials, meshes, cameras and lights
 * into the aiScene. Material numbers are the same in the document, the builders and the scene,
 * which is what ties a mesh to its material. CModelExport::run picks the polygon mode from the
 * format, refuses a scene without meshes, and commits the written files only after the export has
 * succeeded.
 */
#include "CModelExport.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <assimp/Exporter.hpp>
#include <assimp/scene.h>

#include "CPathText.h"
#include "CPolygonTessellator.h"
#include "CSafeIOSystem.h"

namespace orvtool {
namespace {

// The corners of one mesh: a point with its texture coordinates is one vertex.
struct CCorner {
  int point;
  // Part of the key, so that a corner without texture coordinates does not merge with a mapped one
  // that lies at 0, 0.
  bool mapped;
  float u, v;
  bool operator<(const CCorner& o) const {
    return std::tie(point, mapped, u, v) < std::tie(o.point, o.mapped, o.u, o.v);
  }
};

// Collects the faces of one material. `positions` and `uvs` grow together, so that one vertex
// number serves both; `index` finds the number a corner has already been given.
struct CMeshBuilder {
  std::vector<aiVector3D> positions;
  std::vector<aiVector3D> uvs;
  bool anyMapped = false;
  std::map<CCorner, unsigned> index;
  std::vector<std::vector<unsigned>> faces;

  // Gives equal corners one number. Two quads that share an edge with the same texture coordinates
  // need 6 vertices, not 8; where the coordinates differ along the edge, the corners stay apart.
  unsigned corner(const CCorner& c, const aiVector3D& position) {
    auto found = index.find(c);
    if (found != index.end()) return found->second;
    const unsigned number = static_cast<unsigned>(positions.size());
    positions.push_back(position);
    uvs.push_back(aiVector3D(c.u, c.v, 0));
    anyMapped = anyMapped || c.mapped;
    index.emplace(c, number);
    return number;
  }
  // A vertex made by the tessellator: not shared.
  unsigned added(const aiVector3D& position, float u, float v) {
    positions.push_back(position);
    uvs.push_back(aiVector3D(u, v, 0));
    return static_cast<unsigned>(positions.size() - 1);
  }
};

class CExporter {
public:
  // Settings and counts are held by reference and have to outlive the exporter.
  CExporter(TdOrv::COrvMgr* document, const CExportSettings& settings, bool polygonsAllowed, CExportCounts& counts)
      : mDocument(document), mSettings(settings), mPolygonsAllowed(polygonsAllowed), mCounts(counts) {}

  // The order matters: addPolygon tests point numbers against mPositions, and addMeshes reads the
  // builders that the polygons filled and attaches its meshes to the root node. The caller owns
  // the scene returned.
  aiScene* build() {
    TdOrv::TOrvObjectMgr<TdOrv::COrvVector>* points = mDocument->getPoints();
    const int pointCount = points->getNbObjects();
    mPositions.reserve(static_cast<std::size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) {
      const TdOrv::COrvVector* p = points->getOrvObject(i);
      mPositions.push_back(CVec3(p->x, p->y, p->z));
    }
    TdOrv::TOrvObjectMgr<TdOrv::COrvProperty>* materials = mDocument->getProperties();
    // At least one builder exists even when the document has no materials, so that material 0 can
    // take the polygons; addMaterials makes the "Default" material to match.
    const int materialCount = std::max(1, materials->getNbObjects());
    mMeshes.resize(static_cast<std::size_t>(materialCount));
    TdOrv::TOrvObjectMgr<TdOrv::COrvPolygon>* polygons = mDocument->getPolygons();
    for (int i = 0, n = polygons->getNbObjects(); i < n; ++i) addPolygon(*polygons->getOrvObject(i), materialCount);

    std::unique_ptr<aiScene> scene(new aiScene());
    scene->mRootNode = new aiNode();
    scene->mRootNode->mName = "Scene";
    addMaterials(*scene, materialCount);
    addMeshes(*scene);
    addCamerasAndLights(*scene);
    return scene.release();
  }

private:
  // Document space to model space: centimetres to the unit, z up to y up.
  aiVector3D place(const CVec3& p) const {
    // With a unit of 100 and y up, the point (100, 200, 300) becomes (1, 3, -2). The minus sign
    // keeps this a rotation; without it the model would be mirrored.
    const double s = 1.0 / mSettings.unit;
    if (mSettings.zUp) return aiVector3D(p.x * s, p.y * s, p.z * s);
    return aiVector3D(p.x * s, p.z * s, -p.y * s);
  }

  void addPolygon(TdOrv::COrvPolygon& polygon, int materialCount) {
    int material = polygon.getPropertyIndex();
    // A material number out of range falls back to the first material, so the polygon is kept.
    if (material < 0 || material >= materialCount) material = 0;
    CMeshBuilder& mesh = mMeshes[static_cast<std::size_t>(material)];
    // The polygon's corners: outline, then holes.
    std::vector<std::vector<CCorner>> rings;
    // Appends one ring to `rings`, and answers false at the first vertex whose point number lies
    // outside mPositions.
    auto ring = [&](TdOrv::TOrvObjectMgr<TdOrv::COrvVertex>* vertices) {
      rings.emplace_back();
      for (int k = 0, n = vertices->getNbObjects(); k < n; ++k) {
        const TdOrv::COrvVertex* v = vertices->getOrvObject(k);
        if (v->point < 0 || v->point >= static_cast<int>(mPositions.size())) return false;
        const bool mapped = (v->flags & TdOrv::ORV_VERTEX_MAPPED) != 0;
        // Coordinates of an unmapped vertex are set to zero, so that leftover values in it cannot
        // split one corner into several.
        rings.back().push_back({v->point, mapped, mapped ? v->u : 0.0f, mapped ? v->v : 0.0f});
      }
      return true;
    };
    bool usable = ring(polygon.getVertices());
    TdOrv::TOrvObjectMgr<TdOrv::COrvPolygon::COrvHole>* holes = polygon.getHoles();
    // Stops at the first bad ring. One bad hole drops the whole polygon, because filling the hole
    // in would change the surface.
    for (int h = 0, n = holes->getNbObjects(); usable && h < n; ++h) usable = ring(holes->getOrvObject(h)->getVertices());
    // Nothing has been added to the mesh yet, so a skipped polygon leaves no stray vertices
    // behind. rings[0] exists even after a failure, as `ring` appends before it tests.
    if (!usable || rings[0].size() < 3) {
      ++mCounts.skippedPolygons;
      return;
    }
    const bool holed = rings.size() > 1;
    // A face goes out whole only when it has no holes. An outline of five corners stays one face
    // in OBJ but is cut for STL; a holed polygon is cut for every format, since a face here is a
    // single ring.
    if (!holed && (mPolygonsAllowed || rings[0].size() == 3)) {
      std::vector<unsigned> face;
      for (const CCorner& c : rings[0]) face.push_back(mesh.corner(c, place(mPositions[static_cast<std::size_t>(c.point)])));
      mesh.faces.push_back(face);
      return;
    }
    // Triangles from the tessellator, on the polygon's own corners.
    std::vector<CVec3> positions;
    // Runs in step with `positions`: entry i of both is the same corner, which lets a number from
    // the tessellator lead back to its texture coordinates.
    std::vector<CCorner> corners;
    std::vector<std::vector<int>> contours;
    for (const std::vector<CCorner>& r : rings) {
      contours.emplace_back();
      for (const CCorner& c : r) {
        // Contours hold numbers into `positions`, counted on through the rings: an outline of 4
        // and a hole of 3 give {0, 1, 2, 3} and {4, 5, 6}.
        contours.back().push_back(static_cast<int>(positions.size()));
        positions.push_back(mPositions[static_cast<std::size_t>(c.point)]);
        corners.push_back(c);
      }
    }
    CVec3 normal;
    const std::vector<int>& outline = contours[0];
    // Newell's sum over the edges of the outline, which also holds for concave outlines and for
    // corners in one line. The unit square (0,0), (1,0), (1,1), (0,1) at z = 0 adds (0, 0, 2):
    // upwards, since it runs counterclockwise. The remainder closes the ring from the last corner
    // to the first.
    for (std::size_t k = 0; k < outline.size(); ++k) {
      const CVec3& a = positions[static_cast<std::size_t>(outline[k])];
      const CVec3& b = positions[static_cast<std::size_t>(outline[(k + 1) % outline.size()])];
      normal = normal + CVec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    std::vector<int> triangles;
    std::vector<CVec3> added;
    // Everything here is still in document space, the normal included; place() is applied
    // afterwards to each vertex that is used.
    if (!mTessellator.run(positions, contours, normal.normalized(), triangles, added)) {
      ++mCounts.skippedPolygons;
      return;
    }
    // ~0u marks a made vertex that has no number in the mesh yet. It is entered at its first use,
    // and later triangles of this polygon take the same number.
    std::vector<unsigned> madeVertex(added.size(), ~0u);
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
      std::vector<unsigned> face;
      for (int k = 0; k < 3; ++k) {
        const int number = triangles[t + static_cast<std::size_t>(k)];
        // Numbers below corners.size() are the polygon's own corners, the rest count into `added`.
        // With 7 corners, 3 is a corner and 8 is added[1].
        if (number < static_cast<int>(corners.size())) {
          const CCorner& c = corners[static_cast<std::size_t>(number)];
          // Own corners go through the index again, so that the triangles share vertices with each
          // other and with neighbouring polygons.
          face.push_back(mesh.corner(c, place(mPositions[static_cast<std::size_t>(c.point)])));
        } else {
          const std::size_t extra = static_cast<std::size_t>(number) - corners.size();
          // Made vertices get the texture coordinates 0, 0 and do not set anyMapped, so they alone
          // do not give the mesh a texture channel.
          if (madeVertex[extra] == ~0u) madeVertex[extra] = mesh.added(place(added[extra]), 0, 0);
          face.push_back(madeVertex[extra]);
        }
      }
      mesh.faces.push_back(face);
    }
  }

  // Writes exactly as many materials as there are builders, in the same order, because addMeshes
  // uses a builder's position as its material number.
  void addMaterials(aiScene& scene, int materialCount) {
    TdOrv::TOrvObjectMgr<TdOrv::COrvProperty>* materials = mDocument->getProperties();
    scene.mNumMaterials = static_cast<unsigned>(materialCount);
    scene.mMaterials = new aiMaterial*[scene.mNumMaterials];
    for (int i = 0; i < materialCount; ++i) {
      aiMaterial* out = new aiMaterial();
      scene.mMaterials[i] = out;
      // Null only when the document has no material at all; the name, the grey and the missing
      // texture below then describe the default one.
      TdOrv::COrvProperty* material = i < materials->getNbObjects() ? materials->getOrvObject(i) : nullptr;
      aiString name(material && material->getName() ? material->getName() : "Default");
      // AddProperty copies the data it is given, so locals can be passed here and below.
      out->AddProperty(&name, AI_MATKEY_NAME);
      TdOrv::COrvColor diffuse(180, 180, 180);
      if (material) material->getDiffuse(&diffuse);
      aiColor3D colour(diffuse.red / 255.0f, diffuse.green / 255.0f, diffuse.blue / 255.0f);
      out->AddProperty(&colour, 1, AI_MATKEY_COLOR_DIFFUSE);
      const char* url = material ? material->getTextureURL() : nullptr;
      if (url && *url) {
        aiString texture(CPathText::pathOfUrl(url));
        out->AddProperty(&texture, AI_MATKEY_TEXTURE_DIFFUSE(0));
      }
    }
    mCounts.materials = materialCount;
  }

  void addMeshes(aiScene& scene) {
    std::vector<aiMesh*> meshes;
    for (std::size_t m = 0; m < mMeshes.size(); ++m) {
      CMeshBuilder& built = mMeshes[m];
      // Materials without faces give no mesh, so mesh and material numbers can part: if only
      // materials 0 and 2 are used, the second mesh of the scene carries material 2.
      if (built.faces.empty()) continue;
      aiMesh* mesh = new aiMesh();
      meshes.push_back(mesh);
      mesh->mName = aiString("Mesh " + std::to_string(m));
      mesh->mMaterialIndex = static_cast<unsigned>(m);
      mesh->mNumVertices = static_cast<unsigned>(built.positions.size());
      // The arrays here and below are made with new[] and pass to the scene, whose destructors
      // delete them.
      mesh->mVertices = new aiVector3D[mesh->mNumVertices];
      std::copy(built.positions.begin(), built.positions.end(), mesh->mVertices);
      // When one corner of the mesh is mapped, all its vertices get coordinates, the unmapped ones
      // 0, 0.
      if (built.anyMapped) {
        mesh->mNumUVComponents[0] = 2;
        mesh->mTextureCoords[0] = new aiVector3D[mesh->mNumVertices];
        std::copy(built.uvs.begin(), built.uvs.end(), mesh->mTextureCoords[0]);
      }
      mesh->mNumFaces = static_cast<unsigned>(built.faces.size());
      mesh->mFaces = new aiFace[mesh->mNumFaces];
      unsigned types = 0;
      for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
        const std::vector<unsigned>& face = built.faces[f];
        mesh->mFaces[f].mNumIndices = static_cast<unsigned>(face.size());
        mesh->mFaces[f].mIndices = new unsigned[face.size()];
        std::copy(face.begin(), face.end(), mesh->mFaces[f].mIndices);
        // The bits add up: a mesh of triangles and quads carries both TRIANGLE and POLYGON.
        types |= face.size() == 3 ? aiPrimitiveType_TRIANGLE : aiPrimitiveType_POLYGON;
      }
      mesh->mPrimitiveTypes = types;
      mCounts.vertices += static_cast<int>(mesh->mNumVertices);
      mCounts.faces += static_cast<int>(mesh->mNumFaces);
    }
    scene.mNumMeshes = static_cast<unsigned>(meshes.size());
    // Never of length zero, so the pointer is valid even when no mesh came out; run() tests
    // mNumMeshes, not the pointer.
    scene.mMeshes = new aiMesh*[std::max<std::size_t>(1, meshes.size())];
    std::copy(meshes.begin(), meshes.end(), scene.mMeshes);
    scene.mRootNode->mNumMeshes = scene.mNumMeshes;
    scene.mRootNode->mMeshes = new unsigned[std::max<std::size_t>(1, meshes.size())];
    // All the meshes hang from the root itself. Their vertices are already in model space, so no
    // node needs a transformation.
    for (unsigned i = 0; i < scene.mNumMeshes; ++i) scene.mRootNode->mMeshes[i] = i;
  }

  // Each camera and light hangs from a node of its name at the origin.
  void addCamerasAndLights(aiScene& scene) {
    // Gathered first, because lights may be passed over and the root needs an array of the final
    // length. Assimp ties a camera or light to its node by the equal name.
    std::vector<aiNode*> children;
    TdOrv::TOrvObjectMgr<TdOrv::COrvCamera>* cameras = mDocument->getCameras();
    const int cameraCount = cameras->getNbObjects();
    if (cameraCount > 0) {
      scene.mNumCameras = static_cast<unsigned>(cameraCount);
      scene.mCameras = new aiCamera*[scene.mNumCameras];
      for (int i = 0; i < cameraCount; ++i) {
        TdOrv::COrvCamera* source = cameras->getOrvObject(i);
        aiCamera* camera = new aiCamera();
        scene.mCameras[i] = camera;
        camera->mName = aiString("Camera " + std::to_string(i));
        const TdOrv::COrvVector* position = source->getPosition();
        const TdOrv::COrvVector* target = source->getTarget();
        camera->mPosition = place(CVec3(position->x, position->y, position->z));
        aiVector3D look = place(CVec3(target->x, target->y, target->z)) - camera->mPosition;
        // A target on the camera's own position has no direction, and the zero vector is then left
        // as it is.
        if (look.Length() > 0) look.Normalize();
        camera->mLookAt = look;
        camera->mUp = mSettings.zUp ? aiVector3D(0, 0, 1) : aiVector3D(0, 1, 0);
        // The focal value is taken as an angle in degrees and held at 1 or more: 50 becomes about
        // 0.873 radians.
        camera->mHorizontalFOV = static_cast<float>(std::max(1.0, source->getFocal()) * 3.14159265358979323846 / 180.0);
        aiNode* node = new aiNode();
        node->mName = camera->mName;
        node->mParent = scene.mRootNode;
        children.push_back(node);
        ++mCounts.cameras;
      }
    }
    TdOrv::TOrvObjectMgr<TdOrv::COrvLight>* lights = mDocument->getLights();
    std::vector<aiLight*> made;
    for (int i = 0, n = lights->getNbObjects(); i < n; ++i) {
      TdOrv::COrvLight* source = lights->getOrvObject(i);
      const int type = source->getType();
      // A light of another type is passed over without being counted. Names keep the document's
      // number, so types 0, 5, 2 give "Light 0" and "Light 2".
      if (type < 0 || type > 2) continue;
      aiLight* light = new aiLight();
      made.push_back(light);
      light->mName = aiString("Light " + std::to_string(i));
      light->mType = type == 0 ? aiLightSource_POINT : type == 1 ? aiLightSource_SPOT : aiLightSource_DIRECTIONAL;
      const TdOrv::COrvVector* position = source->getPosition();
      const TdOrv::COrvVector* target = source->getTarget();
      light->mPosition = place(CVec3(position->x, position->y, position->z));
      aiVector3D direction = place(CVec3(target->x, target->y, target->z)) - light->mPosition;
      if (direction.Length() > 0) direction.Normalize();
      light->mDirection = direction;
      const TdOrv::COrvColor* c = source->getColor();
      // Power 100 is full strength: at power 250 a red of 255 becomes 2.5. The importer reads such
      // values back by splitting colour from strength.
      const float strength = static_cast<float>(source->getPower() / 100.0);
      light->mColorDiffuse = aiColor3D(c->red / 255.0f * strength, c->green / 255.0f * strength, c->blue / 255.0f * strength);
      light->mColorSpecular = light->mColorDiffuse;
      light->mAttenuationConstant = 1.0f;
      if (type == 1) {
        // Fixed cone angles in radians, about 29 and 40 degrees; nothing from the document's light
        // enters them.
        light->mAngleInnerCone = 0.5f;
        light->mAngleOuterCone = 0.7f;
      }
      aiNode* node = new aiNode();
      node->mName = light->mName;
      node->mParent = scene.mRootNode;
      children.push_back(node);
      ++mCounts.lights;
    }
    if (!made.empty()) {
      scene.mNumLights = static_cast<unsigned>(made.size());
      scene.mLights = new aiLight*[made.size()];
      std::copy(made.begin(), made.end(), scene.mLights);
    }
    if (!children.empty()) {
      scene.mRootNode->mNumChildren = static_cast<unsigned>(children.size());
      scene.mRootNode->mChildren = new aiNode*[children.size()];
      std::copy(children.begin(), children.end(), scene.mRootNode->mChildren);
    }
  }

  TdOrv::COrvMgr* mDocument;
  // References to the caller's objects, not copies.
  const CExportSettings& mSettings;
  bool mPolygonsAllowed;
  CExportCounts& mCounts;
  std::vector<CVec3> mPositions;
  std::vector<CMeshBuilder> mMeshes;
  CPolygonTessellator mTessellator;
};

} // namespace

// Goes by the extension alone. The ids are Assimp's own: "gltf2" is the text form and "glb2" the
// binary one. An empty result means that there is no format to hand to run().
std::string CModelExport::formatOf(const std::string& path) {
  const std::string extension = CPathText::lowerExtension(path);
  if (extension == "obj") return "obj";
  if (extension == "gltf") return "gltf2";
  if (extension == "glb") return "glb2";
  if (extension == "ply") return "ply";
  if (extension == "stl") return "stl";
  if (extension == "dae") return "collada";
  return std::string();
}

bool CModelExport::run(TdOrv::COrvMgr* document, const std::string& path, const std::string& format,
                       const CExportSettings& settings, CExportCounts* counts, std::string* error) {
  CExportCounts local;
  // The counts are added to what the caller passes in, except `materials`, which is set; start
  // from a fresh CExportCounts.
  CExportCounts& out = counts ? *counts : local;
  // OBJ, PLY and COLLADA hold polygons of any number of corners; the others triangles.
  const bool polygons = format == "obj" || format == "ply" || format == "collada";
  // The exporter is a temporary and is gone after this line; the scene holds its own copies of the
  // vertices and faces.
  std::unique_ptr<aiScene> scene(CExporter(document, settings, polygons, out).build());
  // Also reached when every polygon was skipped, and skippedPolygons has been counted by then.
  if (scene->mNumMeshes == 0) {
    *error = "the document has no polygons to write";
    return false;
  }
  Assimp::Exporter exporter;
  // Kept as a plain pointer because the exporter deletes it; `files` may be used only while
  // `exporter` lives.
  CSafeIOSystem* files = new CSafeIOSystem();
  exporter.SetIOHandler(files);  // the exporter owns it
  // One export can write several files, such as an OBJ and its MTL, so they are given up or kept
  // together.
  if (exporter.Export(scene.get(), format, path) != AI_SUCCESS) {
    files->discardAll();
    *error = !files->error().empty() ? files->error() : exporter.GetErrorString();
    if (error->empty()) *error = "the model cannot be written";
    return false;
  }
  // A failure here is still a failed export, even though Assimp has reported success.
  if (!files->commitAll()) {
    *error = files->error();
    return false;
  }
  return true;
}

} // namespace orvtool
