// Shader node records of the geometry database, of old "Materials" blocks and
// of legacy shader files. A record starts with its kind letter, then its
// fields, then its children's records:
//
//   e (or no letter)  leaf: diffuse specular reflection transparent glossy
//                     refraction [neon-colour neon-value [two ignored numbers]]
//   c                 chess: six vectors, Smoothed|Boolean [3 tables of 25],
//                     [S], [a|b|y], two children
//   t                 turbulence: three vectors, size, [table], one child
//   x                 custom, no field, no child
//   m                 mapping: see readMapping, one child
#pragma once
#include "ITCENode.h"
#include "TOrvRef.h"

namespace TdOrv {

class CTokenReader;
class IChessNode;
class ILeafNode;
class IMappingNode;
class ITurbulenceNode;

class CShaderNodeIO {
public:
  // Format 3 or 4 (the database format); the chess node needs one of them.
  CShaderNodeIO(CTokenReader* reader, int format);

  // The next node record and its children, made under the given parent.
  TOrvRef<ITCENode> read(ITCENode* parent);

  // Records nest no deeper than this; deeper input fails instead of
  // exhausting the stack.
  static constexpr int kMaxDepth = 256;

private:
  TOrvRef<ITCENode> readNode(ITCENode* parent, int depth);
  void readChildren(ITCENode* node, int count, int depth);
  void readLeaf(ILeafNode& leaf);
  void readChess(IChessNode& chess);
  void readTurbulence(ITurbulenceNode& turbulence);
  void readMapping(IMappingNode& mapping);
  // Takes the next token when its text is the word; otherwise it stays unread.
  bool takeWord(const char* word);

  CTokenReader* mReader;
  int mFormat;
};

} // namespace TdOrv
