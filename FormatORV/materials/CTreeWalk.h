// Guards a walk down a shader node tree (writing, reading, copying): the
// tree may not lead back to a node on the current path, nor go deeper or
// hold more nodes than any document can sensibly carry. Nodes are counted
// references, so a client can attach a node below itself or share one
// subtree many times over; the walk then ends with a clear error instead of
// running out of stack or time.
#pragma once
#include <algorithm>
#include <vector>

#include "ITCENode.h"
#include "OrvRaise.h"

namespace TdOrv {

class CTreeWalk {
public:
  // Deepest chain of nodes below a root; with two elements per level for
  // custom nodes this stays well inside the element nesting a reader takes.
  static constexpr int kMaxDepth = 1000;
  // Most nodes one walk visits (a shared subtree counts each time it is met).
  static constexpr long kMaxNodes = 100000;

  // Enters a node (null for a walk that reads and has no node yet).
  void enter(const ITCENode* node) {
    if (node && std::find(mPath.begin(), mPath.end(), node) != mPath.end())
      raiseError("Shader node tree refers to itself");
    if (static_cast<int>(mPath.size()) >= kMaxDepth) raiseError("Shader node tree nested too deeply");
    if (++mCount > kMaxNodes) raiseError("Shader node tree too large");
    mPath.push_back(node);
  }
  void leave() { mPath.pop_back(); }

private:
  std::vector<const ITCENode*> mPath;
  long mCount = 0;
};

// Enters on construction, leaves on destruction.
class CTreeStep {
public:
  CTreeStep(CTreeWalk& walk, const ITCENode* node) : mWalk(walk) { mWalk.enter(node); }
  ~CTreeStep() { mWalk.leave(); }
  CTreeStep(const CTreeStep&) = delete;
  CTreeStep& operator=(const CTreeStep&) = delete;

private:
  CTreeWalk& mWalk;
};

} // namespace TdOrv
