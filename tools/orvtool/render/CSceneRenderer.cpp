/*
 * Turns a document into flat arrays once and then draws pictures of it from any number of views.
 * The constructor copies points, polygon contours, colours, texture coordinates and active lamps,
 * and loads the textures, so the drawing threads only read shared scene data. render() projects
 * the points, sorts polygons into horizontal bands, lets drawBand() shade and fill each band on
 * its own thread, and then resolves the samples into pixels. Each of these stages must finish
 * before the next begins. Planes and texture maps are handled in camera space, lamps in world
 * space.
 */
#include "CSceneRenderer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <thread>

#include "CPathText.h"
#include "CRasterizer.h"

namespace orvtool {
namespace {

CVec3 vec(const TdOrv::COrvVector& v) { return {v.x, v.y, v.z}; }

double channel(unsigned colour, int shift) { return ((colour >> shift) & 0xFF) / 255.0; }

// Clamps before rounding, so light sums above 1 saturate instead of spilling into the next
// channel: 0.5 becomes 128, 1.3 becomes 255. Alpha is set to opaque whatever the source colour
// had.
unsigned rgb(double r, double g, double b) {
  auto byte = [](double v) { return static_cast<unsigned>(std::lround(std::min(1.0, std::max(0.0, v)) * 255.0)); };
  return 0xFF000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// Directories and other non-regular entries are refused, so a texture name that matches a folder
// counts as not found.
bool isFile(const std::string& path) {
  struct stat info;
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

// Texture coordinates of points of one polygon: an affine map fixed by
// three corners, or the material's planar mapping.
struct CUvMap {
  CVec3 origin, first, second;  // camera space
  // The matrix is symmetric, so g12 serves for both off-diagonal places.
  double g11 = 0, g12 = 0, g22 = 0;  // inverse Gram matrix of first, second
  double u0 = 0, v0 = 0, du1 = 0, dv1 = 0, du2 = 0, dv2 = 0;
  // Solves for s and t in q = origin + s * first + t * second, then blends the texture steps with
  // them. The edges need not be perpendicular, and a part of q off their plane drops out in the
  // dot products. With first = (2,0,0), second = (0,4,0) and q one unit along both, a = 2 and b =
  // 4 give s = 0.5 and t = 0.25.
  void uv(const CVec3& q, double& u, double& v) const {
    CVec3 r = q - origin;
    double a = r.dot(first), b = r.dot(second);
    double s = g11 * a + g12 * b, t = g12 * a + g22 * b;
    u = u0 + s * du1 + t * du2;
    v = v0 + s * dv1 + t * dv2;
  }
  // Prepares the geometric half of the map; the caller fills in u0 to dv2 afterwards. On false the
  // inverse is not set and the map must not be used.
  bool set(const CVec3& o, const CVec3& e1, const CVec3& e2) {
    origin = o;
    first = e1;
    second = e2;
    double a = e1.dot(e1), b = e1.dot(e2), c = e2.dot(e2);
    double det = a * c - b * b;
    // The determinant is zero when the edges are parallel or one has no length. The negated
    // comparison also turns away NaN.
    if (!(std::fabs(det) > 1e-300)) return false;
    g11 = c / det;
    g12 = -b / det;
    g22 = a / det;
    return true;
  }
};

namespace {

class CTexturedPaint : public CFacePaint {
public:
  // Keeps a reference to the image, which must outlive the paint, but its own copy of the map. r,
  // g and b are light factors and may exceed 1.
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
  // The trailing %c must find nothing: "800x600" yields two fields and passes, "800x600px" yields
  // three and fails. width and height stay untouched on failure.
  if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
    return false;
  width = w;
  height = h;
  return true;
}

int CRenderSettings::samplesFor(int polygons) const {
  // An explicit setting wins over the limits on picture size and polygon count below.
  if (samples > 0) return samples;
  const long long pixels = static_cast<long long>(width) * height;
  if (pixels > 4000000) return 1;
  // 800x600 is 480,000 pixels and gets 3 samples, 1920x1080 is 2,073,600 and gets 2, 3840x2160 has
  // already left with 1.
  return pixels > 1500000 || polygons > 250000 ? 2 : 3;
}

CSceneRenderer::CSceneRenderer(TdOrv::COrvMgr* document, std::string documentPath) : mDocument(document) {
#if defined(_WIN32)
  std::string::size_type slash = documentPath.find_last_of("/\\");
#else
  std::string::size_type slash = documentPath.rfind('/');
#endif
  // Must be set before the materials are read, since texture() looks for files through it.
  mFolder = slash == std::string::npos ? "." : documentPath.substr(0, slash);
  TdOrv::TOrvObjectMgr<TdOrv::COrvVector>* points = document->getPoints();
  const int count = points->getNbObjects();
  mPoints.reserve(static_cast<std::size_t>(std::max(0, count)));
  for (int i = 0; i < count; ++i) {
    const TdOrv::COrvVector* p = points->getOrvObject(i);
    // A missing point still takes a slot, because corners refer to points by their index.
    mPoints.push_back(p ? vec(*p) : CVec3());
  }
  // The polygons into flat lists once, for every view drawn later; the
  // bounds are those of the points the polygons use.
  TdOrv::TOrvObjectMgr<TdOrv::COrvPolygon>* polygons = document->getPolygons();
  mPolygonCount = polygons->getNbObjects();
  mFirstContour.reserve(static_cast<std::size_t>(mPolygonCount) + 1);
  mMaterial.reserve(static_cast<std::size_t>(mPolygonCount));
  // The leading 0 makes contour c end where c + 1 starts, so the list stays one longer than the
  // number of contours.
  mFirstCorner.push_back(0);
  // Appends one contour's point indexes, or takes back its partial corners and returns false at
  // the first index outside the points. Only a completed contour gets an end entry in
  // mFirstCorner.
  auto addContour = [&](TdOrv::TOrvObjectMgr<TdOrv::COrvVertex>* vertices) {
    const std::size_t start = mCorners.size();
    for (int k = 0, n = vertices->getNbObjects(); k < n; ++k) {
      const int index = vertices->getOrvObject(k)->point;
      if (index < 0 || index >= count) {
        mCorners.resize(start);
        return false;
      }
      mCorners.push_back(index);
    }
    mFirstCorner.push_back(mCorners.size());
    return true;
  };
  for (int i = 0; i < mPolygonCount; ++i) {
    TdOrv::COrvPolygon* polygon = polygons->getOrvObject(i);
    const std::size_t contoursBefore = mFirstCorner.size() - 1;
    // This entry and the material are stored even for a polygon that is dropped later, to keep
    // both lists indexed by polygon number.
    mFirstContour.push_back(contoursBefore);
    mMaterial.push_back(polygon->getPropertyIndex());
    bool usable = addContour(polygon->getVertices());
    TdOrv::TOrvObjectMgr<TdOrv::COrvPolygon::COrvHole>* holes = polygon->getHoles();
    for (int h = 0, n = holes->getNbObjects(); usable && h < n; ++h) usable = addContour(holes->getOrvObject(h)->getVertices());
    if (!usable) {
      // Dropped whole: a polygon that names a missing point is not drawn.
      mCorners.resize(mFirstCorner[contoursBefore]);
      // Removes contours that were already complete when a later hole failed. The next polygon
      // then starts at the same contour, which leaves this one with none. With a polygon of
      // outline and hole, a dropped one and a plain one, mFirstContour ends as 0, 2, 2, 3.
      mFirstCorner.resize(contoursBefore + 1);
      continue;
    }
    // Only outline corners are added, and only once the whole polygon is accepted, so a dropped
    // polygon cannot enlarge the bounds.
    for (std::size_t k = mFirstCorner[contoursBefore]; k < mFirstCorner[contoursBefore + 1]; ++k)
      mBounds.add(mPoints[static_cast<std::size_t>(mCorners[k])]);
  }
  // Closing entry: the last polygon also reads its end from index i + 1.
  mFirstContour.push_back(mFirstCorner.size() - 1);

  TdOrv::TOrvObjectMgr<TdOrv::COrvProperty>* materials = document->getProperties();
  for (int i = 0, n = materials->getNbObjects(); i < n; ++i) {
    TdOrv::COrvProperty* material = materials->getOrvObject(i);
    TdOrv::COrvColor diffuse;
    // A material without a diffuse colour gets the same grey that drawBand() uses for a polygon
    // without a valid material.
    mDiffuse.push_back(material->getDiffuse(&diffuse)
                           ? rgb(diffuse.red / 255.0, diffuse.green / 255.0, diffuse.blue / 255.0)
                           : 0xFFB4B4B4u);
    mMaterialTexture.push_back(texture(material));
    // Pushed for every material, present or not, so that mPlanar shares its index with mDiffuse
    // and mMaterialTexture.
    CPlanarMapping planar;
    TdOrv::COrvVector origin, xAxis, yAxis;
    if (mMaterialTexture.back() && material->getMappingAxes(&origin, &xAxis, &yAxis)) {
      double height = 0, width = 0;
      material->getMapSize(&height, &width);
      planar.present = true;
      planar.origin = vec(origin);
      planar.xAxis = vec(xAxis).normalized();
      planar.yAxis = vec(yAxis).normalized();
      // The size later scales an axis, and a zero length would leave the map without an inverse.
      planar.width = width > 0 ? width : 1;
      planar.height = height > 0 ? height : 1;
    }
    mPlanar.push_back(planar);
  }
  // The outline coordinates of textured polygons whose corners all carry them.
  mUvStart.assign(static_cast<std::size_t>(mPolygonCount), -1);
  for (int i = 0; i < mPolygonCount; ++i) {
    const int material = mMaterial[static_cast<std::size_t>(i)];
    if (material < 0 || material >= static_cast<int>(mMaterialTexture.size()) ||
        !mMaterialTexture[static_cast<std::size_t>(material)])
      continue;
    TdOrv::TOrvObjectMgr<TdOrv::COrvVertex>* vertices = polygons->getOrvObject(i)->getVertices();
    const int n = vertices->getNbObjects();
    bool all = n >= 3;
    // One unmapped corner rules out the whole outline, which then falls back to the material's
    // planar mapping.
    for (int k = 0; k < n && all; ++k) all = (vertices->getOrvObject(k)->flags & TdOrv::ORV_VERTEX_MAPPED) != 0;
    if (!all) continue;
    // Pairs follow in outline order, so corner k has its u at start + 2 * k and its v right after
    // it; textureMap() relies on this.
    mUvStart[static_cast<std::size_t>(i)] = static_cast<int>(mUv.size());
    for (int k = 0; k < n; ++k) {
      mUv.push_back(vertices->getOrvObject(k)->u);
      mUv.push_back(vertices->getOrvObject(k)->v);
    }
  }

  TdOrv::TOrvObjectMgr<TdOrv::COrvLight>* lights = document->getLights();
  for (int i = 0, n = lights->getNbObjects(); i < n; ++i) {
    TdOrv::COrvLight* light = lights->getOrvObject(i);
    if (!light->getActive()) continue;
    CLamp lamp;
    lamp.position = vec(*light->getPosition());
    lamp.parallel = light->getType() == 2;
    // Only parallel lamps use the direction; for the others drawBand() works from the position to
    // each polygon.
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

// A size that is not positive, NaN included, is replaced by 2.2 radii: the diameter of the
// bounding sphere plus 10 percent.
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

// Tries an absolute path as it stands, then the bare file name beside the document, then the
// relative path below the document's folder. For "maps/wood.png" the file "wood.png" beside the
// document therefore wins over the one in "maps". An empty result means no file was found.
std::string CSceneRenderer::texturePath(const std::string& url) const {
  std::string path = CPathText::pathOfUrl(url);
  const bool absolute = CPathText::isAbsolute(path);
  if (absolute && isFile(path)) return path;
  std::string::size_type separator = path.find_last_of("/\\");
  std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  if (name.empty()) return std::string();
  if (isFile(mFolder + "/" + name)) return mFolder + "/" + name;
  if (separator != std::string::npos && !absolute && isFile(mFolder + "/" + path)) return mFolder + "/" + path;
  return std::string();
}

// Loads each URL once and shares the image between materials. The map owns the images through
// unique_ptr, so the raw pointers kept in mMaterialTexture stay valid as more entries are added.
const CTextureImage* CSceneRenderer::texture(TdOrv::COrvProperty* material) {
  const char* url = material->getTextureURL();
  if (!url || !*url) return nullptr;
  auto found = mTextures.find(url);
  if (found == mTextures.end()) {
    std::unique_ptr<CTextureImage> image(new CTextureImage());
    std::string path = texturePath(url);
    // A failure is stored as null as well, so other materials with the same URL do not try the
    // file again.
    if (path.empty() || !image->load(path)) image.reset();
    found = mTextures.emplace(url, std::move(image)).first;
  }
  return found->second.get();
}

// Runs in stages that each split their work by thread number; no two threads write the same
// element. The result holds width * height pixels.
std::vector<unsigned> CSceneRenderer::render(const CRenderView& view, const CRenderSettings& settings, int* drawn) {
  CRasterizer raster(settings.width, settings.height, settings.samplesFor(mPolygonCount), view, kBackground);
  // Bands of sample rows, one per thread; a large document is worth them.
  unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  if (mPolygonCount < 20000) threads = 1;
  // A requested count overrides both the machine's limit of 8 and the small-document rule, up to
  // 64.
  if (settings.threads > 0) threads = static_cast<unsigned>(std::min(settings.threads, 64));
  // Runs job(0) on the calling thread and the rest on workers, and returns only after all have
  // joined. That join is what lets each stage read everything the stage before it wrote.
  auto inParallel = [threads](const std::function<void(unsigned)>& job) {
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < threads; ++t) workers.emplace_back(job, t);
    job(0);
    for (std::thread& worker : workers) worker.join();
  };
  // The points on the sample grid, a share per thread (camera-space points
  // are made again per polygon: cheaper than holding them all).
  std::unique_ptr<CScreenPoint[]> screen(new CScreenPoint[mPoints.size()]);
  inParallel([&](unsigned t) {
    // Multiplying before dividing makes neighbouring shares meet without gap or overlap: 10 points
    // over 4 threads split at 0, 2, 5, 7 and 10.
    const std::size_t from = mPoints.size() * t / threads, to = mPoints.size() * (t + 1) / threads;
    for (std::size_t i = from; i < to; ++i) {
      screen[i] = raster.project(view.toCamera(mPoints[i]));
    }
  });
  const int rows = raster.sampleRows();
  std::vector<int> bandStart(threads + 1);
  // Computed in 64 bits, with one extra entry as the end of the last band. 1800 rows over 4
  // threads start at 0, 450, 900 and 1350 and end at 1800.
  for (unsigned t = 0; t <= threads; ++t) bandStart[t] = static_cast<int>(rows * static_cast<long long>(t) / threads);
  // The rows each polygon's projected outline spans, a share per thread; a
  // polygon not wholly in front of the eye, or drawn as lines, spans all.
  std::unique_ptr<float[]> top(new float[static_cast<std::size_t>(mPolygonCount)]);
  std::unique_ptr<float[]> bottom(new float[static_cast<std::size_t>(mPolygonCount)]);
  const float everything = std::numeric_limits<float>::infinity();
  inParallel([&](unsigned t) {
    const int from = static_cast<int>(mPolygonCount * static_cast<long long>(t) / threads);
    const int to = static_cast<int>(mPolygonCount * static_cast<long long>(t + 1) / threads);
    for (int i = from; i < to; ++i) {
      const std::size_t contour = mFirstContour[static_cast<std::size_t>(i)];
      float low = -everything, high = everything;  // spans every band
      // Equal start and end mark a polygon without contours. The reversed infinite span fails the
      // band test in pick() for every band.
      if (contour == mFirstContour[static_cast<std::size_t>(i) + 1]) {
        low = everything;  // nothing to draw: in no band
        high = -everything;
      } else if (threads > 1 && !settings.wireframe) {
        bool inFront = true;
        double lowest = 1e300, highest = -1e300;
        for (std::size_t k = mFirstCorner[contour]; k < mFirstCorner[contour + 1] && inFront; ++k) {
          const CScreenPoint& p = screen[static_cast<std::size_t>(mCorners[k])];
          inFront = p.valid;
          lowest = std::min(lowest, static_cast<double>(p.y));
          highest = std::max(highest, static_cast<double>(p.y));
        }
        if (inFront) {
          low = static_cast<float>(std::max(-1e30, lowest));
          high = static_cast<float>(std::min(1e30, highest));
        }
      }
      top[static_cast<std::size_t>(i)] = low;
      bottom[static_cast<std::size_t>(i)] = high;
    }
  });
  // Collects the polygons whose row span meets band t, in ascending order. The band is widened by
  // a row on both sides, so a polygon ending at a boundary is offered to both neighbours: for rows
  // 450 to 900, one that ends at 449.5 is kept and one that ends at 448 is not.
  auto pick = [&](unsigned t, std::vector<int>& mine) {
    const float first = static_cast<float>(bandStart[t] - 1), end = static_cast<float>(bandStart[t + 1] + 1);
    for (int i = 0; i < mPolygonCount; ++i)
      if (!(bottom[static_cast<std::size_t>(i)] < first || top[static_cast<std::size_t>(i)] > end)) mine.push_back(i);
  };
  // One list per thread, so the bands can report their polygons without a lock.
  std::vector<std::vector<int>> seen(threads);
  inParallel([&](unsigned t) {
    CRasterBand band(raster, bandStart[t], bandStart[t + 1]);
    // Filled locally: the threads' lists side by side would share cache lines.
    std::vector<int> mine, drawnHere;
    pick(t, mine);
    drawBand(view, settings, band, screen.get(), mine, drawnHere);
    seen[t].swap(drawnHere);
  });
  // Skipped when the caller passes null. The lists are merged here, after the threads have joined.
  if (drawn) {
    // A polygon drawn in several bands counts once.
    std::vector<char> counted(static_cast<std::size_t>(mPolygonCount), 0);
    *drawn = 0;
    for (const std::vector<int>& ids : seen)
      for (int id : ids)
        if (!counted[static_cast<std::size_t>(id)]) {
          counted[static_cast<std::size_t>(id)] = 1;
          ++*drawn;
        }
  }
  std::vector<unsigned> picture(static_cast<std::size_t>(settings.width) * settings.height);
  inParallel([&](unsigned t) {
    // The split is now by picture rows rather than sample rows. It has to wait for all bands,
    // since a picture row may draw on samples from two of them.
    raster.resolve(picture.data(), static_cast<int>(settings.height * static_cast<long long>(t) / threads),
                   static_cast<int>(settings.height * static_cast<long long>(t + 1) / threads));
  });
  return picture;
}

// Shades and fills the given polygons within one band. Several threads run this at once on the
// same renderer, so it must only read the members and write to its own band and list.
void CSceneRenderer::drawBand(const CRenderView& view, const CRenderSettings& settings, CRasterBand& band,
                              const CScreenPoint* screen, const std::vector<int>& polygons,
                              std::vector<int>& seen) {
  const int materialCount = static_cast<int>(mDiffuse.size());
  // Scratch lists live outside the loop so their memory is reused from polygon to polygon. They
  // only grow, and hence contourCount, not their size, tells how many entries are current.
  std::vector<std::vector<CVec3>> contours;
  std::vector<std::vector<CScreenPoint>> screens;
  std::vector<const CVec3*> contourPointers;
  std::vector<const CScreenPoint*> screenPointers;
  std::vector<std::size_t> sizes;

  for (const int i : polygons) {
    const std::size_t firstContour = mFirstContour[static_cast<std::size_t>(i)];
    const std::size_t contourCount = mFirstContour[static_cast<std::size_t>(i) + 1] - firstContour;
    if (contourCount == 0) continue;
    const std::size_t outlineBegin = mFirstCorner[firstContour], outlineEnd = mFirstCorner[firstContour + 1];
    // Fewer than three outline corners span no plane.
    if (outlineEnd - outlineBegin < 3) continue;

    const int material = mMaterial[static_cast<std::size_t>(i)];
    const bool known = material >= 0 && material < materialCount;
    const CTextureImage* image = known ? mMaterialTexture[static_cast<std::size_t>(material)] : nullptr;

    // The plane from the outline's points as they stand (Newell's normal):
    // the view only turns it.
    CVec3 worldNormal, worldCentre;
    for (std::size_t k = outlineBegin; k < outlineEnd; ++k) {
      const CVec3& a = mPoints[static_cast<std::size_t>(mCorners[k])];
      const CVec3& b = mPoints[static_cast<std::size_t>(mCorners[k + 1 < outlineEnd ? k + 1 : outlineBegin])];
      // Sums over all edges, so collinear corners or a concave outline do no harm. The unit square
      // (0,0), (1,0), (1,1), (0,1) at z = 0 sums to (0,0,2): the direction is the normal, the
      // length twice the area.
      worldNormal = worldNormal + CVec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
      worldCentre = worldCentre + a;
    }
    worldCentre = worldCentre * (1.0 / static_cast<double>(outlineEnd - outlineBegin));
    worldNormal = worldNormal.normalized();
    // Corners on one line or in one place give no normal, and neither shading nor a plane can be
    // had from them.
    if (worldNormal.length() == 0) continue;

    // Screen points always; camera-space points only where lines are drawn,
    // a contour reaches behind the eye, or a texture is mapped.
    if (contours.size() < contourCount) {
      // Must come before the pointers below are taken, as growing the outer lists here would not
      // be allowed afterwards.
      contours.resize(contourCount);
      screens.resize(contourCount);
    }
    contourPointers.clear();
    screenPointers.clear();
    sizes.clear();
    bool inFront = true;
    for (std::size_t c = 0; c < contourCount; ++c) {
      screens[c].clear();
      for (std::size_t k = mFirstCorner[firstContour + c]; k < mFirstCorner[firstContour + c + 1]; ++k) {
        const CScreenPoint& p = screen[static_cast<std::size_t>(mCorners[k])];
        inFront = inFront && p.valid;
        screens[c].push_back(p);
      }
      screenPointers.push_back(screens[c].data());
      sizes.push_back(screens[c].size());
    }
    // A texture needs camera points even when everything lies in front, because textureMap()
    // measures the outline in contours[0].
    const bool needCamera = settings.wireframe || !inFront || image;
    for (std::size_t c = 0; c < contourCount; ++c) {
      // Cleared even when not refilled, otherwise corners of an earlier polygon would remain.
      contours[c].clear();
      if (needCamera)
        for (std::size_t k = mFirstCorner[firstContour + c]; k < mFirstCorner[firstContour + c + 1]; ++k)
          contours[c].push_back(view.toCamera(mPoints[static_cast<std::size_t>(mCorners[k])]));
      contourPointers.push_back(contours[c].data());
    }

    if (settings.wireframe) {
      for (std::size_t c = 0; c < contourCount; ++c)
        for (std::size_t k = 0; k < contours[c].size(); ++k)
          band.line(contours[c][k], contours[c][(k + 1) % contours[c].size()], 0xFF203040u);
      seen.push_back(i);
      continue;
    }

    // Flat shading: a light at the eye and the document's lamps.
    const CVec3 planeNormal(worldNormal.dot(view.right()), worldNormal.dot(view.up()), worldNormal.dot(view.forward()));
    const CVec3 centre = view.toCamera(worldCentre);
    // Plane in the form normal.dot(q) = distance. fill() receives this pair unturned, and a flip
    // of one without the other would describe a different plane.
    const double planeDistance = planeNormal.dot(centre);
    CVec3 normal = planeNormal;
    // The eye is the camera-space origin. In a parallel view all sight lines run along +z, so the
    // way back is the same for every polygon.
    CVec3 toEye = view.isParallel() ? CVec3(0, 0, -1) : (centre * -1.0).normalized();
    const bool turned = normal.dot(toEye) < 0;
    // The shading normal is turned towards the viewer, so both sides of a polygon are lit alike
    // and the winding order does not matter.
    if (turned) normal = normal * -1.0;
    // Ranges from 0.22 for a polygon seen edge-on to 1.0 for one seen face-on; at 60 degrees it is
    // 0.22 + 0.78 * 0.5 = 0.61.
    const double head = 0.22 + 0.78 * std::max(0.0, normal.dot(toEye));
    double r = head, g = head, b = head;
    if (!mLamps.empty()) {
      // Lamps are kept in world space, so the same turn is applied to the world normal.
      const CVec3 facing = turned ? worldNormal * -1.0 : worldNormal;
      for (const CLamp& lamp : mLamps) {
        CVec3 toLamp = lamp.parallel ? lamp.direction * -1.0 : (lamp.position - worldCentre).normalized();
        // Each lamp adds at most 0.35 of its colour, without falloff by distance. A white lamp
        // straight above a polygon with head light 0.61 brings it to 0.96; sums above 1 are
        // clamped in rgb().
        double lambert = std::max(0.0, facing.dot(toLamp)) * 0.35;
        r += lambert * lamp.red;
        g += lambert * lamp.green;
        b += lambert * lamp.blue;
      }
    }

    const unsigned base = known ? mDiffuse[static_cast<std::size_t>(material)] : 0xFFB4B4B4u;
    const unsigned flat = rgb(channel(base, 16) * r, channel(base, 8) * g, channel(base, 0) * b);

    CUvMap map;
    bool mapped = false;
    if (image) mapped = textureMap(view, i, material, contours[0], map);
    bool painted;
    if (mapped) {
      // The paint lives only for this fill() call. It gets the same light factors as the flat
      // colour, so textured and plain polygons match in brightness.
      CTexturedPaint paint(*image, map, r, g, b);
      painted = band.fill(contourPointers.data(), screenPointers.data(), sizes.data(), contourCount, planeNormal,
                          planeDistance, flat, &paint);
    } else {
      painted = band.fill(contourPointers.data(), screenPointers.data(), sizes.data(), contourCount, planeNormal,
                          planeDistance, flat, nullptr);
    }
    // Listed only if fill() reports paint, so being picked for a band is not enough to count as
    // drawn.
    if (painted) seen.push_back(i);
  }
}

// Sets up the map from camera space to texture coordinates, or returns false, in which case the
// caller fills with the flat colour. The polygon must have a textured material and `outline` its
// camera-space corners in document order.
bool CSceneRenderer::textureMap(const CRenderView& view, int polygon, int material, const std::vector<CVec3>& outline,
                                CUvMap& map) const {
  const int start = mUvStart[static_cast<std::size_t>(polygon)];
  if (start >= 0) {
    // Corners with their own coordinates fix an affine map on the plane.
    const float* uv = &mUv[static_cast<std::size_t>(start)];
    // Picks the corner farthest from corner 0, then the one that spans the largest triangle with
    // that edge. Taking the first three corners instead could hit collinear ones, which have no
    // inverse.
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
    if (!map.set(outline[0], outline[far] - outline[0], outline[wide] - outline[0])) return false;
    map.u0 = uv[0];
    map.v0 = uv[1];
    // Texture steps along the two chosen edges. For a unit square with u, v equal to its corners,
    // far is corner 2 and wide corner 1, giving steps (1,1) and (1,0); the centre has s = 0.5 and
    // t = 0, hence u = v = 0.5. Other corners follow the affine map, whatever coordinates they
    // carry.
    map.du1 = uv[2 * far] - uv[0];
    map.dv1 = uv[2 * far + 1] - uv[1];
    map.du2 = uv[2 * wide] - uv[0];
    map.dv2 = uv[2 * wide + 1] - uv[1];
    return true;
  }
  // Else the material's planar axes and map size.
  const CPlanarMapping& planar = mPlanar[static_cast<std::size_t>(material)];
  if (!planar.present) return false;
  // Directions into camera space: rotate without the eye's offset.
  CVec3 ex = view.toCamera(planar.xAxis + view.eye());
  CVec3 ey = view.toCamera(planar.yAxis + view.eye());
  if (!map.set(view.toCamera(planar.origin), ex * planar.width, ey * planar.height)) return false;
  // One map width along the x axis advances u by 1 and one height along the y axis advances v by
  // 1; the remaining coefficients stay 0. With a width of 2, a point 3 units along x gets u = 1.5.
  map.du1 = 1;
  map.dv2 = 1;
  return true;
}

} // namespace orvtool
