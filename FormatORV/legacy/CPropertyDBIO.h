// The material record of the geometry database and of old "Materials" blocks:
//
//   ##-P flags smoothing scale     (or ##-X: path and name already UTF-8)
//   ##-S "shader path"             (or a "#" line reading NoShader)
//   #"name"
//   node records
//
// A record may also start at its "##-S" line (no header), be a name line
// alone, or be the node records alone.
#pragma once
#include "CProperty.h"

namespace TdOrv {

class CTokenReader;

class CPropertyDBIO {
public:
  // `fromThisApplication`: the record comes from a document written by the
  // renderer, whose smoothing values are taken as they are.
  CPropertyDBIO(CTokenReader* reader, int format, bool fromThisApplication);
  void read(CProperty& material);

private:
  // After the "#" of a shader line: false for a NoShader line, else the path.
  bool readShaderLine(std::string* path);
  void readNameLine(std::string* name);

  CTokenReader* mReader;
  int mFormat;
  bool mFromThisApplication;
};

} // namespace TdOrv
