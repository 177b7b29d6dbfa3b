// A node of a panorama: a viewpoint with its direction, focal, zoom, vertical
// pan and its own view information. Position and direction defaults are given
// in the legacy axis order and put into the document's order when the node is
// created. Clipping setters clip silently.
#pragma once
#include <string>

#include "CBaseObjectMgr.h"
#include "COrvViewInfo.h"
#include "IOrvPanoNode.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CVRPanorama : public TOrvFrontier<IOrvPanoNode> {
  // Legacy records store their values as read, also beyond the setters' ranges.
  friend class CVRPanoramaIO;

public:
  explicit CVRPanorama(CBaseObjectMgr* parent);
  CVRPanorama(const CVRPanorama&) = delete;
  CVRPanorama& operator=(const CVRPanorama&) = delete;
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

  const char* getName() const override { return mName.c_str(); }
  void setName(const char* name) override { mName = name ? name : ""; }
  COrvVector* getPosition(COrvVector* out) const override;
  void setPosition(const COrvVector& position) override { mPosition = position; }
  COrvVector* getDirection(COrvVector* out) const override;
  void setDirection(const COrvVector& direction) override { mDirection = direction; }
  int getViewFlags() const override { return mViewFlags; }
  void setViewFlags(int flags) override { mViewFlags = flags; }
  double getFocal() const override { return mFocal; }
  void setFocal(double focal) override;
  double getZoom() const override { return mZoom; }
  void setZoom(double zoom) override;
  double getVerticalPan() const override { return mVerticalPan; }
  void setVerticalPan(double pan) override;
  int getNbLinks() const override { return mNbLinks; }
  void setNbLinks(int count) override { mNbLinks = count; }
  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  IOrvViewInfo* getViewInfo() override { return &mViewInfo; }
  const IOrvViewInfo* getViewInfo() const override { return &mViewInfo; }

  COrvViewInfo& viewInfo() { return mViewInfo; }

  // Takes every value of the other node, its view information included; the
  // collection stays. Raises when memory runs out.
  void copyFrom(const CVRPanorama& other);

  // Adds the element under parent and returns it; raises on failure.
  TandrelXML::XIXMLElement* writeXML(TandrelXML::XIXMLElement* parent) const;
  // Reads the object from its own element; raises on a missing required item.
  void readXML(TandrelXML::XIXMLElement* element);

private:
  CBaseObjectMgr* mParent;
  std::string mName = "Panorama 0";
  COrvVector mPosition{0, 0, -200};
  COrvVector mDirection{0, 0, 1};
  int mViewFlags = 35;
  double mFocal = 103.358887;
  double mZoom = 0.6;
  double mVerticalPan = 0;
  int mNbLinks = 0;
  COrvViewInfo mViewInfo;
};

} // namespace TdOrv
