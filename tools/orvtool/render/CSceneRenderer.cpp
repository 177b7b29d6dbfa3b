#include "CSceneRenderer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CRasterizer.h"

namespace orvtool {
namespace {

CVec3 vec(const TdOrv::COrvVector& v) { return {v.x, v.y, v.z}; }

double channel(unsigned colour, int shift) { return ((colour >> shift) & 0xFF) / 255.0; }

unsigned rgb(double r, double g, double b) {
  auto byte = [](double v) { return static_cast<unsigned>(std::lround(std::min(1.0, std::max(0.0, v)) * 255.0)); };
  return 0xFF000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
}

bool isFile(const std::string& path) {
  struct stat info;
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string decodeUrl(const std::string& url) {
  std::string path = url;
  if (path.compare(0, 8, "file:///") == 0) path = "/" + path.substr(8);
  else if (path.compare(0, 7, "file://") == 0) path = path.substr(7);
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '%' && i + 2 < path.size()) {
      int value = 0;
      if (std::sscanf(path.substr(i + 1, 2).c_str(), "%2x", &value) == 1) {
        out += static_cast<char>(value);
        i += 2;
        continue;
      }
    }
    out += path[i] == '|' ? ':' : path[i];
  }
  return out;
}

// Texture coordinates of points of one polygon: an affine map fixed by
// three corners, or the material's planar mapping.
struct CUvMap {
  CVec3 origin, first, second;  // camera space
  double g11 = 0, g12 = 0, g22 = 0;  // inverse Gram matrix of first, second
  double u0 = 0, v0 = 0, du1 = 0, dv1 = 0, du2 = 0, dv2 = 0;
  void uv(const CVec3& q, double& u, double& v) const {
    CVec3 r = q - origin;
    double a = r.dot(first), b = r.dot(second);
    double s = g11 * a + g12 * b, t = g12 * a + g22 * b;
    u = u0 + s * du1 + t * du2;
    v = v0 + s * dv1 + t * dv2;
  }
  bool set(const CVec3& o, const CVec3& e1, const CVec3& e2) {
    origin = o;
    first = e1;
    second = e2;
    double a = e1.dot(e1), b = e1.dot(e2), c = e2.dot(e2);
    double det = a * c - b * b;
    if (!(std::fabs(det) > 1e-300)) return false;
    g11 = c / det;
    g12 = -b / det;
    g22 = a / det;
    return true;
  }
};

class CTexturedPaint : public CFacePaint {
public:
  CTexturedPaint(const CTextureImage& image, const CUvMap& map, double r, double g, double b)
      : mImage(image), mMap(map), mR(r), mG(g), mB(b) {}
  unsigned colourAt(const CVec3& q) const override {
    double u, v;
    mMap.uv(q, u, v);
    unsigned texel = mImage.sample(u, v);
    return rgb(channel(texel, 16) * mR, channel(texel, 8) * mG, channel(texel, 0) * mB);
  }

private:
  const CTextureImage& mImage;
  CUvMap mMap;
  double mR, mG, mB;
};

} // namespace

bool CRenderSettings::setSize(const std::string& text) {
  int w = 0, h = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
    return false;
  width = w;
  height = h;
  const long long pixels = static_cast<long long>(w) * h;
  samples = pixels > 4000000 ? 1 : pixels > 1500000 ? 2 : 3;
  return true;
}

CSceneRenderer::CSceneRenderer(TdOrv::COrvMgr* document, std::string documentPath) : mDocument(document) {
  std::string::size_type slash = documentPath.rfind('/');
  mFolder = slash == std::string::npos ? "." : documentPath.substr(0, slash);
  TdOrv::TOrvObjectMgr<TdOrv::COrvVector>* points = document->getPoints();
  const int count = points->getNbObjects();
  mPoints.reserve(static_cast<std::size_t>(std::max(0, count)));
  for (int i = 0; i < count; ++i) {
    const TdOrv::COrvVector* p = points->getOrvObject(i);
    mPoints.push_back(p ? vec(*p) : CVec3());
  }
  // The bounds of what is drawn: the points polygons use.
  TdOrv::TOrvObjectMgr<TdOrv::COrvPolygon>* polygons = document->getPolygons();
  mPolygonCount = polygons->getNbObjects();
  for (int i = 0; i < mPolygonCount; ++i) {
    TdOrv::TOrvObjectMgr<TdOrv::COrvVertex>* vertices = polygons->getOrvObject(i)->getVertices();
    for (int k = 0, n = vertices->getNbObjects(); k < n; ++k) {
      int index = vertices->getOrvObject(k)->point;
      if (index >= 0 && index < count) mBounds.add(mPoints[static_cast<std::size_t>(index)]);
    }
  }
  TdOrv::TOrvObjectMgr<TdOrv::COrvLight>* lights = document->getLights();
  for (int i = 0, n = lights->getNbObjects(); i < n; ++i) {
    TdOrv::COrvLight* light = lights->getOrvObject(i);
    if (!light->getActive()) continue;
    CLamp lamp;
    lamp.position = vec(*light->getPosition());
    lamp.parallel = light->getType() == 2;
    lamp.direction = (vec(*light->getTarget()) - lamp.position).normalized();
    const TdOrv::COrvColor* colour = light->getColor();
    lamp.red = colour->red / 255.0;
    lamp.green = colour->green / 255.0;
    lamp.blue = colour->blue / 255.0;
    mLamps.push_back(lamp);
  }
}

CRenderView CSceneRenderer::viewOf(const TdOrv::COrvCamera& camera) {
  return CRenderView::perspective(vec(*camera.getPosition()), vec(*camera.getTarget()), camera.getRoll(),
                                  camera.getFocal());
}

CRenderView CSceneRenderer::viewOf(const TdOrv::IOrvParallelView& view) const {
  double width = view.getSize();
  if (!(width > 0)) width = mBounds.empty ? 1.0 : mBounds.radius() * 2.2;
  return CRenderView::parallel(vec(*view.getPosition()), vec(*view.getTarget()), 0.0, width);
}

CRenderView CSceneRenderer::defaultView(double aspect) const {
  TdOrv::TOrvObjectMgr<TdOrv::COrvCamera>* cameras = mDocument->getCameras();
  const int count = cameras->getNbObjects();
  for (int i = 0; i < count; ++i)
    if (cameras->getOrvObject(i)->isCurrent()) return viewOf(*cameras->getOrvObject(i));
  if (count > 0) return viewOf(*cameras->getOrvObject(0));
  return CRenderView::fitting(mBounds, aspect);
}

std::string CSceneRenderer::texturePath(const std::string& url) const {
  std::string path = decodeUrl(url);
  if (!path.empty() && path[0] == '/' && isFile(path)) return path;
  std::string::size_type separator = path.find_last_of("/\\");
  std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  if (name.empty()) return std::string();
  if (isFile(mFolder + "/" + name)) return mFolder + "/" + name;
  if (separator != std::string::npos && path[0] != '/' && isFile(mFolder + "/" + path)) return mFolder + "/" + path;
  return std::string();
}

const CTextureImage* CSceneRenderer::texture(TdOrv::COrvProperty* material) {
  const char* url = material->getTextureURL();
  if (!url || !*url) return nullptr;
  auto found = mTextures.find(url);
  if (found == mTextures.end()) {
    std::unique_ptr<CTextureImage> image(new CTextureImage());
    std::string path = texturePath(url);
    if (path.empty() || !image->load(path)) image.reset();
    found = mTextures.emplace(url, std::move(image)).first;
  }
  return found->second.get();
}

std::vector<unsigned> CSceneRenderer::render(const CRenderView& view, const CRenderSettings& settings, int* drawn) {
  CRasterizer raster(settings.width, settings.height, settings.samples, view, kBackground);
  std::vector<CVec3> camera(mPoints.size());
  std::vector<CScreenPoint> screen(mPoints.size());
  for (std::size_t i = 0; i < mPoints.size(); ++i) {
    camera[i] = view.toCamera(mPoints[i]);
    screen[i] = raster.project(camera[i]);
  }

  TdOrv::TOrvObjectMgr<TdOrv::COrvProperty>* materials = mDocument->getProperties();
  const int materialCount = materials->getNbObjects();
  TdOrv::TOrvObjectMgr<TdOrv::COrvPolygon>* polygons = mDocument->getPolygons();
  std::vector<std::vector<CVec3>> contours;
  std::vector<std::vector<CScreenPoint>> screens;
  std::vector<std::vector<TdOrv::COrvVertex>> corners;
  int seen = 0;
  auto gather = [&](TdOrv::TOrvObjectMgr<TdOrv::COrvVertex>* vertices, std::size_t slot) {
    if (contours.size() <= slot) {
      contours.resize(slot + 1);
      screens.resize(slot + 1);
      corners.resize(slot + 1);
    }
    contours[slot].clear();
    screens[slot].clear();
    corners[slot].clear();
    for (int k = 0, n = vertices->getNbObjects(); k < n; ++k) {
      const TdOrv::COrvVertex* vertex = vertices->getOrvObject(k);
      if (vertex->point < 0 || static_cast<std::size_t>(vertex->point) >= camera.size()) return false;
      const std::size_t index = static_cast<std::size_t>(vertex->point);
      contours[slot].push_back(camera[index]);
      screens[slot].push_back(screen[index]);
      corners[slot].push_back(*vertex);
    }
    return true;
  };

  for (int i = 0; i < mPolygonCount; ++i) {
    TdOrv::COrvPolygon* polygon = polygons->getOrvObject(i);
    if (!gather(polygon->getVertices(), 0) || contours[0].size() < 3) continue;
    TdOrv::TOrvObjectMgr<TdOrv::COrvPolygon::COrvHole>* holes = polygon->getHoles();
    const int holeCount = holes->getNbObjects();
    bool usable = true;
    for (int h = 0; h < holeCount && usable; ++h) usable = gather(holes->getOrvObject(h)->getVertices(), 1 + h);
    if (!usable) continue;
    const std::size_t shapeCount = 1 + static_cast<std::size_t>(holeCount);

    if (settings.wireframe) {
      for (std::size_t c = 0; c < shapeCount; ++c)
        for (std::size_t k = 0; k < contours[c].size(); ++k)
          raster.line(contours[c][k], contours[c][(k + 1) % contours[c].size()], 0xFF203040u);
      ++seen;
      continue;
    }

    // Flat shading from the polygon's plane (Newell's normal).
    const std::vector<CVec3>& outline = contours[0];
    CVec3 normal, centre;
    for (std::size_t k = 0; k < outline.size(); ++k) {
      const CVec3& a = outline[k];
      const CVec3& b = outline[(k + 1) % outline.size()];
      normal = normal + CVec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
      centre = centre + a;
    }
    centre = centre * (1.0 / outline.size());
    normal = normal.normalized();
    if (normal.length() == 0) continue;
    const CVec3 planeNormal = normal;
    CVec3 toEye = view.isParallel() ? CVec3(0, 0, -1) : (centre * -1.0).normalized();
    if (normal.dot(toEye) < 0) normal = normal * -1.0;
    const double head = 0.22 + 0.78 * std::max(0.0, normal.dot(toEye));
    double r = head, g = head, b = head;
    const CVec3 worldNormal = view.toWorld(normal) - view.toWorld(CVec3());
    const CVec3 worldCentre = view.toWorld(centre);
    for (const CLamp& lamp : mLamps) {
      CVec3 toLamp = lamp.parallel ? lamp.direction * -1.0 : (lamp.position - worldCentre).normalized();
      double lambert = std::max(0.0, worldNormal.dot(toLamp)) * 0.35;
      r += lambert * lamp.red;
      g += lambert * lamp.green;
      b += lambert * lamp.blue;
    }

    unsigned base = 0xFFB4B4B4u;
    const CTextureImage* image = nullptr;
    TdOrv::COrvProperty* material = nullptr;
    int index = polygon->getPropertyIndex();
    if (index >= 0 && index < materialCount) material = materials->getOrvObject(index);
    if (material) {
      TdOrv::COrvColor diffuse;
      if (material->getDiffuse(&diffuse)) base = rgb(diffuse.red / 255.0, diffuse.green / 255.0, diffuse.blue / 255.0);
      image = texture(material);
    }
    const unsigned flat = rgb(channel(base, 16) * r, channel(base, 8) * g, channel(base, 0) * b);

    CUvMap map;
    bool mapped = false;
    if (image) {
      // Corners with their own coordinates fix the map; else the material's axes.
      const std::vector<TdOrv::COrvVertex>& ring = corners[0];
      bool all = true;
      for (const TdOrv::COrvVertex& v : ring) all = all && (v.flags & TdOrv::ORV_VERTEX_MAPPED);
      if (all) {
        std::size_t far = 1, wide = 2;
        double best = -1;
        for (std::size_t k = 1; k < outline.size(); ++k) {
          double d = (outline[k] - outline[0]).length();
          if (d > best) best = d, far = k;
        }
        best = -1;
        for (std::size_t k = 1; k < outline.size(); ++k) {
          double a = (outline[far] - outline[0]).cross(outline[k] - outline[0]).length();
          if (a > best) best = a, wide = k;
        }
        mapped = map.set(outline[0], outline[far] - outline[0], outline[wide] - outline[0]);
        map.u0 = ring[0].u;
        map.v0 = ring[0].v;
        map.du1 = ring[far].u - ring[0].u;
        map.dv1 = ring[far].v - ring[0].v;
        map.du2 = ring[wide].u - ring[0].u;
        map.dv2 = ring[wide].v - ring[0].v;
      } else {
        TdOrv::COrvVector origin, xAxis, yAxis;
        double height = 0, width = 0;
        if (material->getMappingAxes(&origin, &xAxis, &yAxis)) {
          material->getMapSize(&height, &width);
          if (!(width > 0)) width = 1;
          if (!(height > 0)) height = 1;
          CVec3 o = view.toCamera(vec(origin));
          // Directions into camera space: rotate without the eye's offset.
          CVec3 ex = view.toCamera(vec(xAxis).normalized() + view.eye());
          CVec3 ey = view.toCamera(vec(yAxis).normalized() + view.eye());
          mapped = map.set(o, ex * width, ey * height);
          map.du1 = 1;
          map.dv2 = 1;
        }
      }
    }
    bool painted;
    if (mapped) {
      CTexturedPaint paint(*image, map, r, g, b);
      painted = raster.fill(contours.data(), screens.data(), shapeCount, planeNormal, flat, &paint);
    } else {
      painted = raster.fill(contours.data(), screens.data(), shapeCount, planeNormal, flat, nullptr);
    }
    if (painted) ++seen;
  }
  if (drawn) *drawn = seen;
  return raster.resolve();
}

} // namespace orvtool
