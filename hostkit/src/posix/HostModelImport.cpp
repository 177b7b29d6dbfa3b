/*
 * Turns a 3D model that Assimp can read into the JSON text of a host model. importHostModelText
 * reads the scene, lists materials and their picture files, then walks the node tree with addNode,
 * which writes mesh vertices already moved into model space, so the output has no hierarchy. The
 * first camera and the lights are placed through the nodes that bear their names. Points and
 * directions leave through position and direction, which turn y up into z up as the last step,
 * after the node transforms. Materials and textures are referred to by numbers that start at 1.
 */
#include "HostModelImport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <nlohmann/json.hpp>

namespace HostKit {
namespace {

using json = nlohmann::ordered_json;

std::string lowerExtension(const std::string& path) {
  std::string::size_type dot = path.find_last_of('.');
  std::string::size_type slash = path.find_last_of('/');
  // In /a.b/c the dot belongs to a folder, so there is no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

bool isPicture(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const std::string extension = lowerExtension(path);
  return extension == "png" || extension == "jpg" || extension == "jpeg";
}

// Model y up to host z up.
json position(const aiVector3D& p) { return json::array({p.x, -p.z, p.y}); }
// (1, 2, 3) becomes (1, -3, 2), a quarter turn about x that keeps handedness, so the winding of
// polygons needs no change.
json direction(const aiVector3D& p) { return json::array({p.x, -p.z, p.y}); }
json colour(const aiColor3D& c) {
  // A NaN or infinity becomes 0, since JSON has no number for it; 1.7 becomes 1.
  auto unit = [](float v) { return std::min(1.0f, std::max(0.0f, std::isfinite(v) ? v : 0.0f)); };
  return json::array({unit(c.r), unit(c.g), unit(c.b)});
}

aiMatrix4x4 transformOf(const aiScene& scene, const aiString& name) {
  aiMatrix4x4 global;
  // Climbs from the named node to the root, putting each parent's transform on the left; without
  // such a node the loop is skipped and the identity remains.
  for (const aiNode* node = scene.mRootNode->FindNode(name); node; node = node->mParent)
    global = node->mTransformation * global;
  return global;
}

// Leaves out the translation column, as a direction must not move with its node; scale stays in,
// so callers normalise the result.
aiVector3D rotate(const aiMatrix4x4& m, const aiVector3D& v) {
  return aiVector3D(m.a1 * v.x + m.a2 * v.y + m.a3 * v.z, m.b1 * v.x + m.b2 * v.y + m.b3 * v.z,
                    m.c1 * v.x + m.c2 * v.y + m.c3 * v.z);
}

void addNode(const aiScene& scene, const aiNode& node, const aiMatrix4x4& parent, json& elements) {
  const aiMatrix4x4 global = parent * node.mTransformation;
  for (unsigned m = 0; m < node.mNumMeshes; ++m) {
    if (node.mMeshes[m] >= scene.mNumMeshes) continue;
    const aiMesh& mesh = *scene.mMeshes[node.mMeshes[m]];
    json vertices = json::array(), polygons = json::array();
    // Every vertex is kept, even those of skipped faces, so that the face indices go on pointing
    // at the right entries.
    for (unsigned v = 0; v < mesh.mNumVertices; ++v) vertices.push_back(position(global * mesh.mVertices[v]));
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
      const aiFace& face = mesh.mFaces[f];
      if (face.mNumIndices < 3) continue;  // points and lines have no surface
      json contour = json::array();
      for (unsigned k = 0; k < face.mNumIndices; ++k) contour.push_back(face.mIndices[k]);
      json polygon;
      polygon["contours"] = json::array({contour});
      // Material numbers start at 1, vertex indices at 0: Assimp's material 0 is written as 1.
      polygon["material"] = static_cast<int>(mesh.mMaterialIndex) + 1;
      polygons.push_back(polygon);
    }
    if (polygons.empty()) continue;
    json body;
    body["vertices"] = vertices;
    body["polygons"] = polygons;
    elements.push_back(json{{"bodies", json::array({body})}});
  }
  for (unsigned c = 0; c < node.mNumChildren; ++c)
    if (node.mChildren[c]) addNode(scene, *node.mChildren[c], global, elements);
}

} // namespace

bool isForeignModel(const std::string& path) { return lowerExtension(path) != "json"; }

bool importHostModelText(const std::string& path, std::string& text, std::string& error) {
  Assimp::Importer importer;
  // No triangulation is asked for, so faces may have more than three corners. The importer owns
  // the scene, which lives only until this function returns.
  const aiScene* scene = importer.ReadFile(path, aiProcess_JoinIdenticalVertices | aiProcess_ValidateDataStructure);
  if (!scene || !scene->mRootNode) {
    error = path + ": " + (importer.GetErrorString()[0] ? importer.GetErrorString() : "the model cannot be read");
    return false;
  }
  std::string::size_type slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);

  json model;
  model["application"] = json{{"kind", 0}};
  json textures = json::array({json{{"name", "(none)"}, {"valid", false}}});
  json materials = json::array();
  for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
    const aiMaterial& source = *scene->mMaterials[i];
    json material;
    aiString name;
    std::string text = source.Get(AI_MATKEY_NAME, name) == AI_SUCCESS && name.length > 0 ? name.C_Str() : "";
    material["name"] = text.empty() ? "Material " + std::to_string(i + 1) : text;
    aiColor3D c(0.7f, 0.7f, 0.7f);
    source.Get(AI_MATKEY_COLOR_DIFFUSE, c);
    material["diffuse"] = 100;
    material["surfaceColor"] = colour(c);
    if (source.Get(AI_MATKEY_COLOR_SPECULAR, c) == AI_SUCCESS) material["specularColor"] = colour(c);
    aiString file;
    // A name such as *0 means a picture embedded in the model, which has no file to refer to.
    if (source.GetTexture(aiTextureType_DIFFUSE, 0, &file) == AI_SUCCESS && file.length > 0 && file.C_Str()[0] != '*') {
      std::string picture = file.C_Str();
      std::replace(picture.begin(), picture.end(), '\\', '/');
      if (picture[0] != '/') picture = folder + "/" + picture;
      if (isPicture(picture)) {
        std::string base = picture.substr(picture.rfind('/') + 1);
        textures.push_back(json{{"name", base}, {"file", picture}});
        // The placeholder holds number 1, so the first picture found gets 2.
        material["texture"] = static_cast<int>(textures.size());
      }
    }
    materials.push_back(material);
  }
  // Keeps number 1 valid for meshes when the model has no materials.
  if (materials.empty()) materials.push_back(json{{"name", "Material 1"}});
  model["materials"] = materials;
  model["textures"] = textures;

  json elements = json::array();
  addNode(*scene, *scene->mRootNode, aiMatrix4x4(), elements);
  model["elements"] = elements;

  if (scene->mNumCameras > 0) {
    const aiCamera& camera = *scene->mCameras[0];
    const aiMatrix4x4 transform = transformOf(*scene, camera.mName);
    const aiVector3D eye = transform * camera.mPosition;
    aiVector3D look = rotate(transform, camera.mLookAt);
    // A zero vector cannot be normalised, so the view along -z stands in.
    if (look.Length() == 0) look = aiVector3D(0, 0, -1);
    look.Normalize();
    // Radians to degrees: 1.0472 gives 60. An angle outside 1 to 179, or NaN, falls back to 60.
    const double angle = camera.mHorizontalFOV * 180.0 / 3.14159265358979323846;
    model["projection"] = json{{"perspective", true},
                               {"eye", position(eye)},
                               {"target", position(eye + look)},
                               {"viewAngle", angle > 1 && angle < 179 ? angle : 60.0}};
  }
  json lamps = json::array();
  for (unsigned i = 0; i < scene->mNumLights; ++i) {
    const aiLight& light = *scene->mLights[i];
    int kind;
    if (light.mType == aiLightSource_DIRECTIONAL) kind = 0;
    else if (light.mType == aiLightSource_POINT) kind = 1;
    else if (light.mType == aiLightSource_SPOT) kind = 2;
    else continue;
    const aiMatrix4x4 transform = transformOf(*scene, light.mName);
    aiVector3D towards = rotate(transform, light.mDirection);
    if (towards.Length() == 0) towards = aiVector3D(0, -1, 0);
    towards.Normalize();
    const aiColor3D c = light.mColorDiffuse;
    // Light colours may exceed 1, so the strongest channel is scaled to 1: (4, 2, 1) becomes (1,
    // 0.5, 0.25), where clamping alone would give white. Black becomes white.
    const float strongest = std::max(c.r, std::max(c.g, c.b));
    lamps.push_back(json{{"kind", kind},
                         {"color", colour(strongest > 0 ? aiColor3D(c.r / strongest, c.g / strongest, c.b / strongest)
                                                        : aiColor3D(1, 1, 1))},
                         {"position", position(transform * light.mPosition)},
                         {"direction", direction(towards)}});
  }
  if (!lamps.empty()) model["lamps"] = lamps;
  text = model.dump();
  return true;
}

} // namespace HostKit
