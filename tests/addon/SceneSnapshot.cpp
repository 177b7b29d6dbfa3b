/*
 * Reads a document through its object managers and returns its contents as plain values.
 * snapshot() goes through materials, lights, cameras, view objects and heliodons in turn, then the
 * background, ambient light and atmosphere. Small helpers turn null pointers into empty text, zero
 * vectors or untouched colours. The result holds no pointers into the document, so a caller may
 * release that document and still compare.
 */
#include "SceneSnapshot.h"

namespace AddonTest {
namespace {

// On null the target keeps what it had, which in a new snapshot is 0, 0, 0.
void copy(const TdOrv::COrvColor* color, int out[3]) {
  if (color == nullptr) return;
  out[0] = color->red;
  out[1] = color->green;
  out[2] = color->blue;
}

void copy(const TdOrv::COrvColor& color, int out[3]) { copy(&color, out); }

std::string text(const char* value) { return value != nullptr ? value : ""; }

// Returns a copy and not the pointer, so the value survives the document. Null gives the zero
// vector.
TdOrv::COrvVector vector(const TdOrv::COrvVector* v) { return v != nullptr ? *v : TdOrv::COrvVector{}; }

} // namespace

SceneSnapshot snapshot(TdOrv::COrvMgr& document) {
  SceneSnapshot scene;
  TdOrv::TOrvObjectMgr<TdOrv::COrvProperty>* materials = document.getProperties();
  for (int i = 0; i < materials->getNbObjects(); ++i) {
    TdOrv::COrvProperty* m = materials->getOrvObject(i);
    MaterialSnapshot s;
    s.name = text(m->getName());
    s.url = text(m->getTextureURL());
    TdOrv::COrvColor c;
    // The getter reports whether it has a colour. As c is shared by both calls, copying without
    // this check could carry the diffuse colour over into the specular one.
    if (m->getDiffuse(&c)) copy(c, s.diffuse);
    if (m->getSpecular(&c)) copy(c, s.specular);
    m->getGlossy(&s.glossy);
    s.smooth = m->getSmooth();
    m->getAngle(&s.angle);
    // The height comes first and the width second, and the arguments must keep that order.
    m->getMapSize(&s.mapHeight, &s.mapWidth);
    s.mapping = m->getMappingType();
    m->getRepeat(&s.repeatX, &s.repeatY);
    m->getInvert(&s.invertX, &s.invertY);
    scene.materials.push_back(s);
  }
  TdOrv::TOrvObjectMgr<TdOrv::COrvLight>* lights = document.getLights();
  // Index order is kept, and the tests depend on it: they expect the sun at the front and the last
  // lamp at the back.
  for (int i = 0; i < lights->getNbObjects(); ++i) {
    TdOrv::COrvLight* l = lights->getOrvObject(i);
    LightSnapshot s;
    s.name = text(l->getName());
    s.type = l->getType();
    s.active = l->getActive();
    copy(l->getColor(), s.color);
    s.power = l->getPower();
    s.distanceNear = l->getDistanceNear();
    s.distanceFar = l->getDistanceFar();
    s.position = vector(l->getPosition());
    s.target = vector(l->getTarget());
    s.cone = l->getConeAngle();
    s.sharpness = l->getSharpness();
    s.shadowPower = l->getShadowPower();
    s.shadowType = l->getShadowType();
    scene.lights.push_back(s);
  }
  TdOrv::TOrvObjectMgr<TdOrv::COrvCamera>* cameras = document.getCameras();
  for (int i = 0; i < cameras->getNbObjects(); ++i) {
    TdOrv::COrvCamera* c = cameras->getOrvObject(i);
    CameraSnapshot s;
    s.name = text(c->getName());
    s.position = vector(c->getPosition());
    s.target = vector(c->getTarget());
    s.current = c->isCurrent();
    s.flag2 = c->getViewFlag2();
    s.roll = c->getRoll();
    s.focal = c->getFocal();
    // A camera without view information keeps an empty heliodon name, which a test can tell from a
    // camera linked to one.
    if (const TdOrv::IOrvViewInfo* info = c->getViewInfo()) s.heliodonName = text(info->getHeliodonName());
    scene.cameras.push_back(s);
  }
  TdOrv::TOrvObjectMgr<TdOrv::COrvViewObject>* objects = document.getViewObjects();
  for (int i = 0; i < objects->getNbObjects(); ++i) {
    TdOrv::COrvViewObject* o = objects->getOrvObject(i);
    ViewObjectSnapshot s;
    s.name = text(o->getName());
    s.center = vector(o->getCenter());
    s.radius = o->getRadius();
    s.focal = o->getFocal();
    s.horizontalAngle = o->getHorizontalAngle();
    s.verticalAngle = o->getVerticalAngle();
    s.horizontalStep = o->getHorizontalStep();
    s.verticalStep = o->getVerticalStep();
    s.horizontalShift = o->getHorizontalShift();
    s.verticalShift = o->getVerticalShift();
    s.originAngle = o->getOriginAngle();
    scene.viewObjects.push_back(s);
  }
  TdOrv::TOrvObjectMgr<TdOrv::COrvHeliodon>* heliodons = document.getHeliodons();
  // The heliodon a document starts with is copied as well, so an exported one appears at index 1.
  for (int i = 0; i < heliodons->getNbObjects(); ++i) {
    TdOrv::COrvHeliodon* h = heliodons->getOrvObject(i);
    HeliodonSnapshot s;
    s.name = text(h->getName());
    s.active = h->getActive();
    s.shadow = h->getShadow();
    s.radiosity = h->getRadiosity();
    s.north = h->getNorthAngle();
    const TdOrv::COrvPlace* place = h->getPlace();
    s.longitude = place->getLongitude();
    s.latitude = place->getLatitude();
    s.timeZone = place->getTimeZone();
    s.daylight = place->getDaylight();
    const TdOrv::COrvTime* time = h->getTime();
    s.month = time->getMonth();
    s.day = time->getDay();
    s.hour = time->getHour();
    s.minute = time->getMinute();
    scene.heliodons.push_back(s);
  }
  TdOrv::COrvBackground* background = document.getBackground();
  scene.backgroundUrl = text(background->getURL());
  copy(background->getColor(), scene.backgroundColor);
  copy(background->getSecondColor(), scene.backgroundSecondColor);
  scene.backgroundUp = vector(background->getUpDirection());
  // The ambient channels are stored as the document returns them, so a value that wrapped during
  // export, such as -33 kept as 223, stays visible.
  copy(document.getAmbient()->getColor(), scene.ambient);
  TdOrv::COrvAtmosphere* fog = document.getAtmosphere();
  scene.fogUsed = fog->getUsed();
  copy(fog->getColor(), scene.fogColor);
  scene.fogScale = fog->getScale();
  scene.fogLow = fog->getLowDensity();
  scene.fogMedium = fog->getMediumDensity();
  scene.fogHigh = fog->getHighDensity();
  return scene;
}

} // namespace AddonTest
