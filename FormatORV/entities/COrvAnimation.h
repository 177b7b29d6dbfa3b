// An animation: camera paths with their rendering options and the index of
// the current path, which is kept within the paths and reported when it has
// to be changed.
#pragma once
#include <string>

#include "CAnimRenderingOpt.h"
#include "CAnimation.h"
#include "CBaseObjectMgr.h"
#include "CXMLCursor.h"
#include "IOrvAnimation.h"
#include "TObjectMgr.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvAnimation : public TOrvFrontier<IOrvAnimation> {
public:
  using CCameraPaths = TObjectMgr<CAnimation, IOrvCameraPath>;

  explicit COrvAnimation(CBaseObjectMgr* parent);
  COrvAnimation(const COrvAnimation&) = delete;
  COrvAnimation& operator=(const COrvAnimation&) = delete;
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  const char* getName() const override { return mName.c_str(); }
  void setName(const char* name) override { mName = name ? name : ""; }
  TOrvObjectMgr<IOrvCameraPath>* getCameraPaths() override { return &mCameraPaths; }
  const TOrvObjectMgr<IOrvCameraPath>* getCameraPaths() const override { return &mCameraPaths; }
  int getCurrentPath() const override { return mCurrentPath; }
  void setCurrentPath(int index) override;
  IOrvViewOpt* getRenderingOpt() override { return &mRenderingOpt; }
  const IOrvViewOpt* getRenderingOpt() const override { return &mRenderingOpt; }

  // Adds an "Animation" element under the cursor's element; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Reads from an "Animation" element; the paths are replaced only when the
  // file has at least one, and the current index is kept within them.
  void readXML(const CXMLCursor& element);

  CCameraPaths& cameraPaths() { return mCameraPaths; }
  CAnimRenderingOpt& renderingOpt() { return mRenderingOpt; }

  // Takes the other animation's name, paths, options and current index; the
  // collection stays. Raises when memory runs out.
  void copyFrom(const COrvAnimation& other);

private:
  CBaseObjectMgr* mParent;
  std::string mName;
  CCameraPaths mCameraPaths;
  CAnimRenderingOpt mRenderingOpt;
  int mCurrentPath = 0;
};

} // namespace TdOrv
