// A panorama: nodes and links.
#pragma once
#include "CBaseObjectMgr.h"
#include "IOrvPanorama.h"
#include "TOrvFrontier.h"
#include "CVRPanoLink.h"
#include "CVRPanorama.h"
#include "TObjectMgr.h"

namespace TdOrv {

class COrvPanorama : public TOrvFrontier<IOrvPanorama> {
public:
  explicit COrvPanorama(CBaseObjectMgr* parent) : mParent(parent), mNodes(parent ? parent->document() : nullptr), mLinks(parent ? parent->document() : nullptr) {}
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }
  TObjectMgr<CVRPanorama, IOrvPanoNode>& nodes() { return mNodes; }
  TObjectMgr<CVRPanoLink, COrvPanoLink>& links() { return mLinks; }

private:
  CBaseObjectMgr* mParent;
  TObjectMgr<CVRPanorama, IOrvPanoNode> mNodes;
  TObjectMgr<CVRPanoLink, COrvPanoLink> mLinks;
};

} // namespace TdOrv
