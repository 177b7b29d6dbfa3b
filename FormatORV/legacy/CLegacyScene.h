// What the legacy readers fill: the parts of a document that options files,
// geometry databases and old data blocks reach. The document hands it over,
// so that the readers need no knowledge of the document manager.
#pragma once
#include <string>

#include "CAmbiance.h"
#include "CAnimRenderingOpt.h"
#include "CAtmosphere.h"
#include "CBackground.h"
#include "CCamera.h"
#include "CGeometryDBIO.h"
#include "CHeliodon.h"
#include "CHeliodonOpt.h"
#include "CImageRenderingOpt.h"
#include "CLight.h"
#include "COrvAnimation.h"
#include "COrvPanorama.h"
#include "CProperty.h"
#include "CRenderingOpt.h"
#include "CVRRenderingOpt.h"
#include "CViewObject.h"
#include "CViewObjectOpt.h"
#include "TObjectMgr.h"
#include "TPendingEntity.h"

namespace TdOrv {

class COldHeliodonOpt;
class IDocument;

struct CLegacyScene {
  IDocument* document = nullptr;
  bool legacyAxes = false;

  CAmbiance* ambient = nullptr;
  CAtmosphere* atmosphere = nullptr;
  CBackground* background = nullptr;

  CRenderingOpt* renderingOpt = nullptr;          // main rendering options
  CImageRenderingOpt* imageOpt = nullptr;         // image views
  CVRRenderingOpt* panoramaOpt = nullptr;         // panoramas
  CAnimRenderingOpt* animationOpt = nullptr;      // animations
  CViewObjectOpt* viewObjectOpt = nullptr;        // view objects
  CHeliodonOpt* heliodonOpt = nullptr;            // sun studies

  TObjectMgr<CCamera, COrvCamera>* cameras = nullptr;
  TObjectMgr<COrvAnimation, IOrvAnimation>* animations = nullptr;
  TObjectMgr<COrvPanorama, IOrvPanorama>* panoramas = nullptr;
  TObjectMgr<CViewObject, COrvViewObject>* viewObjects = nullptr;
  TObjectMgr<CHeliodon, COrvHeliodon>* heliodons = nullptr;
  TObjectMgr<CLight, COrvLight>* lights = nullptr;
  TObjectMgr<CProperty, COrvProperty>* materials = nullptr;
  CGeometryPlace geometry;

  std::string* databasePath = nullptr;
  int* legacyVariant = nullptr;
  int* fileMajor = nullptr;
  int* fileMinor = nullptr;
  // The sun record of options files, created on demand and owned by the document.
  COldHeliodonOpt** oldHeliodon = nullptr;
  // Set while the "Materials" block of a document written by the renderer is read.
  bool materialsFromThisApplication = false;
};

} // namespace TdOrv
