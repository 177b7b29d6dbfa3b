// Draws a document's polygons from a view: each polygon in its material's
// diffuse colour or texture, lit by a light at the eye and by the
// document's lamps, on a plain background.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "COrvR.h"
#include "CRasterizer.h"
#include "CRenderView.h"
#include "CTextureImage.h"

namespace orvtool {

struct CUvMap;

struct CRenderSettings {
  int width = 800;
  int height = 600;
  // Samples per picture pixel and direction; 0 picks them: 3, or 2 for a
  // picture above 1.5 million pixels or a document of more than 250,000
  // polygons (most of them smaller than a pixel), 1 above 4 million pixels.
  int samples = 0;
  int samplesFor(int polygons) const;
  bool wireframe = false;
  int threads = 0;  // bands drawn side by side; 0: as the machine and the document suggest

  static constexpr int kMaxSide = 16384;
  // Reads "WIDTHxHEIGHT" (each 1 to kMaxSide); false when the text is not a size.
  bool setSize(const std::string& text);
};

class CSceneRenderer {
public:
  static constexpr unsigned kBackground = 0xFFDCE4ECu;

  // `documentPath` locates textures named relative to the document.
  CSceneRenderer(TdOrv::COrvMgr* document, std::string documentPath);

  const CBounds& bounds() const { return mBounds; }
  int polygonCount() const { return mPolygonCount; }

  // The view of a camera or a parallel view of the document.
  static CRenderView viewOf(const TdOrv::COrvCamera& camera);
  CRenderView viewOf(const TdOrv::IOrvParallelView& view) const;
  // The document's current camera, else its first; without cameras the
  // view that fits the model, for a picture of the given width / height.
  CRenderView defaultView(double aspect) const;

  // 0xAARRGGBB pixels, rows from the top; `drawn` counts the polygons seen.
  std::vector<unsigned> render(const CRenderView& view, const CRenderSettings& settings, int* drawn = nullptr);

private:
  // Draws `polygons` into one band of sample rows; adds those drawn to `seen`.
  void drawBand(const CRenderView& view, const CRenderSettings& settings, CRasterBand& band,
                const CScreenPoint* screen, const std::vector<int>& polygons,
                std::vector<int>& seen);
  struct CLamp {
    CVec3 position;
    CVec3 direction;  // parallel light: where it shines
    bool parallel;
    double red, green, blue;
  };
  const CTextureImage* texture(TdOrv::COrvProperty* material);
  bool textureMap(const CRenderView& view, int polygon, int material, const std::vector<CVec3>& outline,
                  CUvMap& map) const;
  std::string texturePath(const std::string& url) const;

  TdOrv::COrvMgr* mDocument;
  std::string mFolder;
  std::vector<CVec3> mPoints;
  CBounds mBounds;
  int mPolygonCount = 0;
  // The polygons as flat lists: polygon i has the contours
  // [mFirstContour[i], mFirstContour[i + 1]) (the outline first), contour c
  // the corners [mFirstCorner[c], mFirstCorner[c + 1]) of mCorners (point
  // indexes). A polygon with a corner outside the points has no contour.
  std::vector<std::size_t> mFirstContour;
  std::vector<std::size_t> mFirstCorner;
  std::vector<int> mCorners;
  std::vector<int> mMaterial;
  std::vector<unsigned> mDiffuse;                 // per material, 0xAARRGGBB
  std::vector<const CTextureImage*> mMaterialTexture;  // per material, null: none
  struct CPlanarMapping {
    bool present = false;
    CVec3 origin, xAxis, yAxis;  // unit axes
    double width = 1, height = 1;
  };
  std::vector<CPlanarMapping> mPlanar;  // per material
  // Per polygon, where its outline's (u, v) pairs start in mUv; -1: none.
  std::vector<int> mUvStart;
  std::vector<float> mUv;
  std::vector<CLamp> mLamps;
  std::map<std::string, std::unique_ptr<CTextureImage>> mTextures;  // null: not loadable
};

} // namespace orvtool
