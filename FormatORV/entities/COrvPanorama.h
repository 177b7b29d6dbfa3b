// A panorama: its nodes, the links between them, its rendering options and
// the index of the current node, which is kept within the nodes and reported
// when it has to be changed.
#pragma once
#include <string>

#include "CBaseObjectMgr.h"
#include "CVRPanoLink.h"
#include "CVRPanorama.h"
#include "CVRRenderingOpt.h"
#include "IOrvPanorama.h"
#include "TObjectMgr.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvPanorama : public TOrvFrontier<IOrvPanorama> {
public:
  using CNodes = TObjectMgr<CVRPanorama, IOrvPanoNode>;
  using CLinks = TObjectMgr<CVRPanoLink, COrvPanoLink>;

  explicit COrvPanorama(CBaseObjectMgr* parent);
  COrvPanorama(const COrvPanorama&) = delete;
  COrvPanorama& operator=(const COrvPanorama&) = delete;
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  const char* getName() const override { return mName.c_str(); }
  void setName(const char* name) override { mName = name ? name : ""; }
  TOrvObjectMgr<IOrvPanoNode>* getPanoNodes() override { return &mNodes; }
  const TOrvObjectMgr<IOrvPanoNode>* getPanoNodes() const override { return &mNodes; }
  TOrvObjectMgr<COrvPanoLink>* getPanoLinks() override { return &mLinks; }
  const TOrvObjectMgr<COrvPanoLink>* getPanoLinks() const override { return &mLinks; }
  int getCurrentNode() const override { return mCurrentNode; }
  void setCurrentNode(int index) override;
  COrvPanoramaRenderingOpt* getRenderingOpt() override { return &mRenderingOpt; }
  const COrvPanoramaRenderingOpt* getRenderingOpt() const override { return &mRenderingOpt; }

  CNodes& nodes() { return mNodes; }
  CLinks& links() { return mLinks; }
  CVRRenderingOpt& renderingOpt() { return mRenderingOpt; }

  // Removes the links whose ends are not both nodes of the panorama;
  // answers how many were removed.
  int dropDanglingLinks();

  // Takes the other panorama's name, nodes, links, options and current index;
  // the collection stays. Raises when memory runs out.
  void copyFrom(const COrvPanorama& other);

  // Adds the element under parent and returns it; raises on failure.
  TandrelXML::XIXMLElement* writeXML(TandrelXML::XIXMLElement* parent) const;
  // Reads the object from its own element; raises on a missing required item.
  void readXML(TandrelXML::XIXMLElement* element);

private:
  CBaseObjectMgr* mParent;
  std::string mName;
  CNodes mNodes;
  CLinks mLinks;
  CVRRenderingOpt mRenderingOpt;
  int mCurrentNode = 0;
};

} // namespace TdOrv
