// A model in a common 3D format (anything the Open Asset Import Library
// reads: OBJ, glTF, FBX, COLLADA, 3DS, PLY, STL, ...) written out as the text
// of a host model file, so that the host model loader checks it like any
// hand-written one.
#pragma once
#include <string>

namespace HostKit {

// True for a path the JSON loader does not read (any extension but .json).
bool isForeignModel(const std::string& path);
// The host model text of the model at `path`: one element per placed mesh
// (metres, z up; a y-up model is turned), materials with their colours and a
// PNG or JPEG diffuse texture, the first camera as the 3D window's view, and
// point, spot and directional lights as lamps. False with the reason.
bool importHostModelText(const std::string& path, std::string& text, std::string& error);

} // namespace HostKit
