/*
 * Reads a model with Assimp and rebuilds it as objects of a scene document. CModelImport::run
 * loads the file, works out the absolute folder against which texture names are resolved, and
 * gives the scene to CImporter. That adds the materials first, because polygons refer to them by
 * number, then walks the node tree and adds each mesh under its accumulated transformation, and
 * last the cameras and lights. Positions pass through place(), which changes units and axes.
 * Embedded textures are written out as files on the way, and one that fails costs only that
 * texture.
 */
#include "CModelImport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unistd.h>
#include <vector>

#include <assimp/Importer.hpp>
#include <assimp/ProgressHandler.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "CFileStream.h"
#include "CPathText.h"
#include "CPngWriter.h"

namespace orvtool {
namespace {

const double kPi = 3.14159265358979323846;

// Maps 0..1 to 0..255, rounded: 0.5 gives 128. The test is written as !(value > 0) so that NaN
// ends up as 0 together with the negatives, and never reaches lround.
std::uint8_t byte(float value) {
  if (!(value > 0)) return 0;
  return value >= 1 ? 255 : static_cast<std::uint8_t>(std::lround(value * 255.0f));
}

TdOrv::COrvColor colour(const aiColor3D& c) { return TdOrv::COrvColor(byte(c.r), byte(c.g), byte(c.b)); }

class CStderrProgress : public Assimp::ProgressHandler {
public:
  bool Update(float percentage) override {
    // Held to 0..1 before the conversion, so a value outside that range still prints as 0 or 100.
    int percent = static_cast<int>(std::lround(std::min(1.0f, std::max(0.0f, percentage)) * 100));
    if (percent != mLast) {
      mLast = percent;
      std::fprintf(stderr, "\rorvtool: importing %3d%%", percent);
      std::fflush(stderr);
    }
    // True tells Assimp to go on; false would cancel the import.
    return true;
  }
  ~CStderrProgress() override {
    if (mLast >= 0) std::fputs("\r\033[K", stderr);
  }

private:
  // -1 equals no percentage, so the first call prints even at 0, and the destructor can tell
  // whether there is a line to clear.
  int mLast = -1;
};

// Positions of one mesh placed in the document: exact equal positions share a point.
struct CPositionKey {
  // Exact doubles, with no tolerance: positions that differ in the last bit stay separate points.
  double x, y, z;
  bool operator==(const CPositionKey& o) const { return x == o.x && y == o.y && z == o.z; }
};
struct CPositionHash {
  std::size_t operator()(const CPositionKey& k) const {
    std::uint64_t bits[3];
    // Copies the 24 bytes of the three doubles; memcpy avoids reading a double through an integer
    // pointer.
    std::memcpy(bits, &k, sizeof bits);
    std::uint64_t h = bits[0] * 0x9E3779B97F4A7C15ull;
    // The shifted parts of the hash so far are mixed in, so that the order of the coordinates
    // counts and not only their values.
    h ^= bits[1] + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    h ^= bits[2] + 0x85EBCA77C2B2AE63ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
  }
};

class CImporter {
public:
  // Scene, settings, document and counts are borrowed and have to outlive the importer object.
  CImporter(const aiScene& scene, const CImportSettings& settings, TdOrv::COrvMgr* document, CImportCounts& counts,
            std::string modelFolder)
      : mScene(scene), mSettings(settings), mDocument(document), mCounts(counts), mModelFolder(std::move(modelFolder)) {}

  // Only the materials can make this fail, and they come first, so no geometry has been added when
  // it returns false.
  bool run(std::string* error) {
    if (!addMaterials(error)) return false;
    addNode(*mScene.mRootNode, aiMatrix4x4());
    addCameras();
    addLights();
    return true;
  }

private:
  // Model space to document space: the unit to centimetres and y up to z up.
  TdOrv::COrvVector place(const aiVector3D& p) const {
    // With a unit of 100 and y up, (1, 2, 3) becomes (100, -300, 200). This undoes place() of the
    // exporter when both use the same settings.
    const double s = mSettings.unit;
    if (mSettings.zUp) return {p.x * s, p.y * s, p.z * s};
    return {p.x * s, -p.z * s, p.y * s};
  }

  bool addMaterials(std::string* error) {
    TdOrv::TOrvObjectMgr<TdOrv::COrvProperty>* materials = mDocument->getProperties();
    // One grey material stands for all when materials are not wanted or the model has none;
    // addMesh then gives every polygon the number 0.
    if (!mSettings.materials || mScene.mNumMaterials == 0) {
      TdOrv::COrvProperty* grey = materials->newOrvObject(-1);
      grey->setName("Imported");
      grey->setDiffuse(TdOrv::COrvColor(180, 180, 180));
      mCounts.materials = 1;
      return true;
    }
    for (unsigned i = 0; i < mScene.mNumMaterials; ++i) {
      const aiMaterial& source = *mScene.mMaterials[i];
      // One material for each of the scene, in the same order and with none left out, because
      // addMesh uses the scene's material number unchanged.
      TdOrv::COrvProperty* material = materials->newOrvObject(-1);
      if (!material) {
        *error = "the library refused a material";
        return false;
      }
      aiString name;
      if (source.Get(AI_MATKEY_NAME, name) == AI_SUCCESS && name.length > 0) material->setName(name.C_Str());
      aiColor3D c;
      material->setDiffuse(source.Get(AI_MATKEY_COLOR_DIFFUSE, c) == AI_SUCCESS ? colour(c)
                                                                                 : TdOrv::COrvColor(180, 180, 180));
      // From here on a property that the model lacks is not set, and the new material keeps the
      // value it was made with.
      if (source.Get(AI_MATKEY_COLOR_SPECULAR, c) == AI_SUCCESS) material->setSpecular(colour(c));
      float value = 0;
      if (source.Get(AI_MATKEY_SHININESS, value) == AI_SUCCESS && value > 0) material->setGlossy(value);
      if (source.Get(AI_MATKEY_OPACITY, value) == AI_SUCCESS && value < 1) {
        // Opacity is turned into transparency: 0.75 leaves 0.25, written as the grey 64, 64, 64. A
        // fully opaque material is not touched.
        std::uint8_t t = byte(1.0f - value);
        material->setTransparent(TdOrv::COrvColor(t, t, t));
      }
      if (source.Get(AI_MATKEY_COLOR_EMISSIVE, c) == AI_SUCCESS && (c.r > 0 || c.g > 0 || c.b > 0)) {
        // Emission is held by a leaf of the material's node tree, so a material without a leaf
        // does not glow.
        if (TdOrv::ILeafNode* leaf = firstLeaf(material)) {
          leaf->setEmittingColor(colour(c));
          leaf->setEmittingPower(1.0);
        }
      }
      aiString texture;
      // Just the first diffuse texture is taken, and it is counted only when it has a usable URL.
      if (source.GetTexture(aiTextureType_DIFFUSE, 0, &texture) == AI_SUCCESS && texture.length > 0) {
        std::string url = textureUrl(texture.C_Str());
        if (!url.empty()) {
          material->setTextureURL(url.c_str());
          ++mCounts.textures;
        }
      }
    }
    mCounts.materials = static_cast<int>(mScene.mNumMaterials);
    return true;
  }

  // Depth first, in the order of the children, so the leftmost leaf wins. Null when no leaf lies
  // below the node.
  static TdOrv::ILeafNode* findLeaf(TdOrv::ITCENode* node) {
    if (!node) return nullptr;
    if (TdOrv::ILeafNode* leaf = node->asLeafNode()) return leaf;
    for (int i = 0, n = node->getNbChildren(); i < n; ++i)
      if (TdOrv::ILeafNode* leaf = findLeaf(node->getChild(static_cast<unsigned>(i)))) return leaf;
    return nullptr;
  }
  static TdOrv::ILeafNode* firstLeaf(TdOrv::COrvProperty* material) {
    TdOrv::COrvTCE* tce = material->getTCE();
    TdOrv::IRootNode* root = tce ? tce->getRootNode() : nullptr;
    return root ? findLeaf(root->getTCENode()) : nullptr;
  }

  // An embedded picture becomes a file beside the document; a file of the
  // model is named by its absolute file URL.
  std::string textureUrl(const std::string& name) {
    // Asked with the name as the model spells it, before the slashes are changed, because the
    // lookup compares names.
    if (const aiTexture* embedded = mScene.GetEmbeddedTexture(name.c_str())) return writeEmbedded(*embedded);
    std::string path = name;
    // Models made on Windows may name "maps\wood.png"; with forward slashes it can be found below
    // the model's folder.
    for (char& c : path)
      if (c == '\\') c = '/';
    if (path.empty()) return std::string();
    if (path[0] != '/') path = mModelFolder + "/" + path;
    return CPathText::urlOfPath(path);
  }

  std::string writeEmbedded(const aiTexture& texture) {
    // Keyed by the texture's address, so that materials sharing a picture share one file. A failed
    // one is remembered as an empty name, and is neither tried nor reported twice.
    auto found = mWritten.find(&texture);
    if (found != mWritten.end()) return found->second;
    // The number counts the textures handled so far, failed ones included, so no two names clash:
    // base "house" gives "house-texture-0", then "house-texture-1".
    std::string name = mSettings.textureBase + "-texture-" + std::to_string(mWritten.size());
    std::string error;
    bool written = false;
    if (texture.mHeight == 0) {
      // Compressed (a PNG or JPEG file as it was): written as it is.
      std::string hint = texture.achFormatHint;
      for (char& c : hint) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      name += "." + (hint.empty() ? std::string("bin") : hint == "jpeg" ? std::string("jpg") : hint);
      std::unique_ptr<CFileStream> out(CFileStream::open(mSettings.textureFolder + "/" + name, true, &error));
      if (out) {
        // In this form mWidth is the length of the data in bytes, not a width in pixels.
        out->write(texture.pcData, static_cast<int>(texture.mWidth));
        // The result of close() decides, not the write alone.
        written = out->close();
      }
    } else if (static_cast<unsigned long long>(texture.mWidth) * texture.mHeight <= (1ull << 26)) {
      // Uncompressed pixels, at most 2^26 of them, such as 8192 by 8192. A larger picture is not
      // written and falls through to the message below.
      name += ".png";
      std::vector<unsigned> pixels(static_cast<std::size_t>(texture.mWidth) * texture.mHeight);
      for (std::size_t i = 0; i < pixels.size(); ++i) {
        const aiTexel& t = texture.pcData[i];
        pixels[i] = static_cast<unsigned>(t.a) << 24 | static_cast<unsigned>(t.r) << 16 |
                    static_cast<unsigned>(t.g) << 8 | t.b;
      }
      written = CPngWriter::write(mSettings.textureFolder + "/" + name, static_cast<int>(texture.mWidth),
                                  static_cast<int>(texture.mHeight), pixels.data(), &error);
    }
    if (!written) {
      std::fprintf(stderr, "orvtool: %s: cannot write the embedded texture%s%s\n", name.c_str(),
                   error.empty() ? "" : ": ", error.c_str());
      // An empty name leaves the material without a texture while the import goes on.
      name.clear();
    }
    mWritten[&texture] = name;
    return name;
  }

  void addNode(const aiNode& node, const aiMatrix4x4& parent) {
    // The parent stands on the left, so a vertex is moved by its own node first and by the root
    // last. A mesh named by two nodes is added twice, once at each place.
    const aiMatrix4x4 global = parent * node.mTransformation;
    for (unsigned m = 0; m < node.mNumMeshes; ++m)
      if (node.mMeshes[m] < mScene.mNumMeshes) addMesh(*mScene.mMeshes[node.mMeshes[m]], global);
    for (unsigned c = 0; c < node.mNumChildren; ++c)
      if (node.mChildren[c]) addNode(*node.mChildren[c], global);
  }

  void addMesh(const aiMesh& mesh, const aiMatrix4x4& transform) {
    TdOrv::TOrvObjectMgr<TdOrv::COrvVector>* points = mDocument->getPoints();
    TdOrv::TOrvObjectMgr<TdOrv::COrvPolygon>* polygons = mDocument->getPolygons();
    // Maps a vertex of the mesh to its point in the document, -1 until a face uses it; vertices
    // that no face uses make no point.
    std::vector<int> pointOf(mesh.mNumVertices, -1);
    // Lives for one call only: meshes that touch each other keep separate points along the seam.
    std::unordered_map<CPositionKey, int, CPositionHash> shared;
    // 0 is valid in either case, since addMaterials has made at least one material.
    const int material =
        mSettings.materials && mScene.mNumMaterials > 0 && mesh.mMaterialIndex < mScene.mNumMaterials
            ? static_cast<int>(mesh.mMaterialIndex)
            : 0;
    const bool mapped = mesh.HasTextureCoords(0);
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
      const aiFace& face = mesh.mFaces[f];
      if (face.mNumIndices < 3) {
        ++mCounts.skippedFaces;  // points and lines have no surface
        continue;
      }
      bool inside = true;
      // All the indexes are tested before the polygon is made, so a bad face leaves no half-filled
      // polygon in the document.
      for (unsigned k = 0; k < face.mNumIndices && inside; ++k) inside = face.mIndices[k] < mesh.mNumVertices;
      if (!inside) {
        ++mCounts.skippedFaces;
        continue;
      }
      TdOrv::COrvPolygon* polygon = polygons->newOrvObject(-1);
      polygon->setPropertyIndex(material);
      TdOrv::TOrvObjectMgr<TdOrv::COrvVertex>* vertices = polygon->getVertices();
      for (unsigned k = 0; k < face.mNumIndices; ++k) {
        const unsigned index = face.mIndices[k];
        // Vertices that differ only in texture coordinates or normal, as along a texture seam,
        // fall together here into one point. The first face to use a vertex looks its position up;
        // later ones find the number in pointOf.
        if (pointOf[index] < 0) {
          const TdOrv::COrvVector p = place(transform * mesh.mVertices[index]);
          const CPositionKey key{p.x, p.y, p.z};
          auto found = shared.find(key);
          if (found != shared.end()) {
            pointOf[index] = found->second;
          } else {
            TdOrv::COrvVector* point = points->newOrvObject(-1);
            *point = p;
            // The number is read from the count, which relies on newOrvObject(-1) adding at the
            // end.
            pointOf[index] = points->getNbObjects() - 1;
            shared.emplace(key, pointOf[index]);
          }
        }
        TdOrv::COrvVertex* vertex = vertices->newOrvObject(-1);
        vertex->point = pointOf[index];
        if (mapped) {
          // Coordinates stay with the polygon's own vertex and not with the shared point, so both
          // sides of a seam keep theirs.
          vertex->flags |= TdOrv::ORV_VERTEX_MAPPED;
          vertex->u = mesh.mTextureCoords[0][index].x;
          vertex->v = mesh.mTextureCoords[0][index].y;
        }
      }
      ++mCounts.polygons;
    }
  }

  // Climbs from the node of that name to the root, multiplying each parent on the left: for B
  // under A this gives A * B. Without such a node the matrix stays the identity, and the object is
  // taken as placed in model space.
  aiMatrix4x4 transformOf(const aiString& name) const {
    aiMatrix4x4 global;
    for (const aiNode* node = mScene.mRootNode->FindNode(name); node; node = node->mParent)
      global = node->mTransformation * global;
    return global;
  }

  // Uses the upper 3 by 3 part only. A direction must not take up the translation, which transform
  // * vector would add.
  static aiVector3D rotate(const aiMatrix4x4& m, const aiVector3D& v) {
    return aiVector3D(m.a1 * v.x + m.a2 * v.y + m.a3 * v.z, m.b1 * v.x + m.b2 * v.y + m.b3 * v.z,
                      m.c1 * v.x + m.c2 * v.y + m.c3 * v.z);
  }

  void addCameras() {
    TdOrv::TOrvObjectMgr<TdOrv::COrvCamera>* cameras = mDocument->getCameras();
    for (unsigned i = 0; i < mScene.mNumCameras; ++i) {
      const aiCamera& source = *mScene.mCameras[i];
      const aiMatrix4x4 transform = transformOf(source.mName);
      const aiVector3D position = transform * source.mPosition;
      aiVector3D direction = rotate(transform, source.mLookAt);
      // Chosen before Normalize, as a zero vector has no direction; it can come from the model or
      // from a scale of zero.
      if (direction.Length() == 0) direction = aiVector3D(0, 0, -1);
      direction.Normalize();
      TdOrv::COrvCamera* camera = cameras->newOrvObject(-1);
      if (source.mName.length > 0) camera->setName(source.mName.C_Str());
      camera->setPosition(place(position));
      // The document wants a target point rather than a direction, so one is set 10 model units
      // ahead: 1000 cm at a unit of 100.
      camera->setTarget(place(position + direction * 10.0f));
      double fov = source.mHorizontalFOV * 180.0 / kPi;
      // Radians to degrees: 0.873 gives about 50. A missing angle, one of 180 or more, or NaN
      // fails the test and becomes 50.
      camera->setFocal(fov > 0 && fov < 180 ? fov : 50.0);
      if (i == 0) camera->setCurrent();
      ++mCounts.cameras;
    }
  }

  void addLights() {
    TdOrv::TOrvObjectMgr<TdOrv::COrvLight>* lights = mDocument->getLights();
    for (unsigned i = 0; i < mScene.mNumLights; ++i) {
      const aiLight& source = *mScene.mLights[i];
      // The same numbers as in the exporter: 0 point, 1 spot, 2 directional. Other kinds, such as
      // ambient or area lights, are left out and not counted.
      int type;
      if (source.mType == aiLightSource_POINT) type = 0;
      else if (source.mType == aiLightSource_SPOT) type = 1;
      else if (source.mType == aiLightSource_DIRECTIONAL) type = 2;
      else continue;
      const aiMatrix4x4 transform = transformOf(source.mName);
      const aiVector3D position = transform * source.mPosition;
      aiVector3D direction = rotate(transform, source.mDirection);
      if (direction.Length() == 0) direction = aiVector3D(0, -1, 0);
      direction.Normalize();
      TdOrv::COrvLight* light = lights->newOrvObject(-1);
      if (source.mName.length > 0) light->setName(source.mName.C_Str());
      light->setType(type);
      light->setActive(true);
      light->setPosition(place(position));
      light->setTarget(place(position + direction * 10.0f));
      // The colour at full brightness; its strength as the power.
      const aiColor3D c = source.mColorDiffuse;
      // The largest channel becomes the power and the rest the colour: (2, 1, 0) gives the colour
      // 255, 128, 0 and power 200. Dividing keeps values above 1 from being cut off, which would
      // shift the hue.
      const float strongest = std::max(c.r, std::max(c.g, c.b));
      // A black light has nothing to divide by; its colour is left alone and its power becomes the
      // minimum, 1.
      if (strongest > 0) light->setColor(colour(aiColor3D(c.r / strongest, c.g / strongest, c.b / strongest)));
      light->setPower(std::min(5000.0, std::max(1.0, static_cast<double>(strongest) * 100.0)));
      ++mCounts.lights;
    }
  }

  const aiScene& mScene;
  const CImportSettings& mSettings;
  TdOrv::COrvMgr* mDocument;
  CImportCounts& mCounts;
  std::string mModelFolder;
  // Holds the file name for each embedded texture already handled, empty where writing failed.
  std::unordered_map<const aiTexture*, std::string> mWritten;
};

} // namespace

// Centimetres in one unit of that name. 0 means that the name is unknown and must not be used as a
// factor, as it would draw every point into the origin.
double CModelImport::unitFactor(const std::string& name) {
  if (name == "m") return 100.0;
  if (name == "cm") return 1.0;
  if (name == "mm") return 0.1;
  if (name == "in") return 2.54;
  if (name == "ft") return 30.48;
  return 0.0;
}

// glTF fixes its unit as the metre, while the other formats leave it open.
bool CModelImport::isMetric(const std::string& path) {
  const std::string extension = CPathText::lowerExtension(path);
  return extension == "gltf" || extension == "glb";
}

bool CModelImport::run(const std::string& path, const CImportSettings& settings, TdOrv::COrvMgr* document,
                       CImportCounts* counts, std::string* error) {
  Assimp::Importer importer;
  if (settings.progress) importer.SetProgressHandler(new CStderrProgress());
  // No triangulation: polygons stay polygons. Identical vertices are joined
  // and the structure validated, so that bad indexes do not reach us.
  const aiScene* scene =
      importer.ReadFile(path, aiProcess_JoinIdenticalVertices | aiProcess_ValidateDataStructure);
  if (settings.progress) importer.SetProgressHandler(nullptr);
  // The importer owns the scene, so it is valid only until this function returns, and everything
  // kept has to be copied into the document.
  if (!scene || !scene->mRootNode) {
    *error = importer.GetErrorString();
    if (error->empty()) *error = "the model cannot be read";
    return false;
  }
  std::string::size_type slash = path.rfind('/');
  // A bare file name gives ".", and a file directly under the root gives an empty string, which
  // becomes "/" below.
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  // Made absolute because texture URLs are built from it: "models/a.obj" read from "/work" gives
  // "/work/models".
  if (!folder.empty() && folder[0] != '/') {
    char here[4096];
    if (::getcwd(here, sizeof here)) folder = std::string(here) + "/" + folder;
  } else if (folder.empty()) {
    folder = "/";
  }
  CImportCounts local;
  // The counts are added to the caller's numbers, except `materials` and `points`, which are set.
  CImportCounts& out = counts ? *counts : local;
  CImporter importerOfScene(*scene, settings, document, out, folder);
  if (!importerOfScene.run(error)) return false;
  // Counts the whole document, including points that were there before the import.
  out.points = document->getPoints()->getNbObjects();
  return true;
}

} // namespace orvtool
