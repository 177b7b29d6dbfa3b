/*
 * Holds the table that ties each command name to its help texts and to the function that runs it,
 * with the look-ups by name that go with it. commands() builds the table on its first call and
 * findCommand() searches that same table, so a new command needs an entry here and a run function
 * declared in the header. ORVTOOL_NO_INTERCHANGE takes import and export out of the table, and
 * leftOutCommand() then supplies the reason. A caller therefore asks findCommand() first and turns
 * to leftOutCommand() when that gives null.
 */
#include "Commands.h"

namespace orvtool {

// The table is a function-local static: it is built once, at the first call, and the language
// makes later or concurrent callers wait for that to finish. It lives until the program's static
// objects are destroyed, and as a const vector it cannot grow, so the addresses of its entries do
// not move. findCommand() relies on this when it hands out a pointer to an entry.
const std::vector<CCommand>& commands() {
  // Entries are filled by position, in the field order of CCommand: name, synopsis, summary, help,
  // run. The first four are all plain character pointers, so two of them swapped would still
  // compile and show the wrong text. A help text is a row of adjacent literals that the compiler
  // joins; the comma belongs after the last piece only, since an earlier one would end the field
  // there, and each piece carries its own \n. The texts also state behaviour that lives in the
  // commands, such as the status 1 that runCheck() returns when a file fails, so both have to
  // change together.
  static const std::vector<CCommand> all = {
      {"check", "check FILE...", "quick header sniff: tell whether each file looks like a readable document",
       "Runs the library's format check on each FILE and prints one line per file:\n"
       "  FILE: native document, Velmorine (5.0)\n"
       "  FILE: legacy document, Vel*morine (4.0)\n"
       "  FILE: not a document the library can read\n"
       "The check is a quick header sniff: it reads only the beginning of a native\n"
       "document (up to its <?Orv ...?> instruction) and the header of a legacy one,\n"
       "so a document damaged further on still passes; \"orvtool validate\" reads\n"
       "everything. Exit status 0 when every file passes, 1 otherwise.\n",
       runCheck},
      {"validate", "validate FILE... [--json]", "read each document completely and list every problem",
       "Reads each FILE completely, as \"orvtool info\" does, and lists every problem\n"
       "the library reports, one per line:\n"
       "  FILE:LINE:COLUMN: SEVERITY: MESSAGE (in ELEMENT-PATH, at ITEM)\n"
       "LINE and COLUMN (1-based, columns in bytes) and the element path are given\n"
       "where the problem has a place in a native document's text; ITEM names the\n"
       "point or polygon of a data block. SEVERITY is \"error\" for what stops the\n"
       "read and \"warning\" for what the library repaired or left out. A line\n"
       "\"  hint: ...\" explains a terse or French message. Then one line per file:\n"
       "  FILE: valid\n"
       "  FILE: invalid, 1 error, 0 warnings\n"
       "  --json   print one JSON array with an object per file (keys: see docs/orvtool.md)\n"
       "Exit status 0 when no file has an error, 1 otherwise.\n",
       runValidate},
      {"info", "info FILE [--json]", "read a document and print what it holds",
       "Reads FILE (a native .orv document or a legacy options file with its\n"
       "database beside it) and prints its versions, application, comments, URL,\n"
       "the counts of every collection, the bounding box of its points, the size of\n"
       "its preview image and its images.\n"
       "  --json   print the same as one JSON object (keys: see docs/orvtool.md)\n"
       "Progress is shown on standard error when it is a terminal; Ctrl-C cancels the\n"
       "read. Exit status 1 when the document cannot be read.\n",
       runInfo},
      {"preview", "preview FILE OUT.png | preview --make DOC.orv [--size WxH]",
       "write the preview image of a document as PNG, or make one",
       "Reads only the preview image of FILE (the rest of the document is not parsed)\n"
       "and writes it to OUT.png (\"-\" writes to standard output).\n"
       "Exit status 1 when FILE is not a document or has no preview image.\n"
       "With --make, draws DOC.orv as \"orvtool render\" does from its default view\n"
       "(128x96 pixels unless --size says otherwise), stores the picture as the\n"
       "document's preview image and writes the document back; the file is replaced\n"
       "only once the new document is completely written.\n",
       runPreview},
      {"images", "images FILE DIR", "write every image of a document as PNG into DIR",
       "Reads FILE and writes each image of its images list as DIR/UUID.png, UUID being\n"
       "the image's identifier as 32 hexadecimal digits; an image without identifier,\n"
       "or with one an earlier image already has, is written as DIR/UUID-INDEX.png\n"
       "(INDEX counts from 0 in the list). DIR is created when missing. Prints the\n"
       "path of each file written. Images without pixels are skipped with a message.\n"
       "Exit status 1 when the document cannot be read or a file cannot be written.\n",
       runImages},
      {"shader", "shader FILE INDEX OUT", "write the shader tree of one material as a shader file",
       "Reads FILE and writes the shader node tree of material INDEX (counted from 0\n"
       "in the materials list, as \"orvtool info\" lists them) as a stand-alone shader\n"
       "file OUT (\"-\" writes to standard output), which the library's readShader reads\n"
       "into any material. Exit status 1 when the document cannot be read, has no such\n"
       "material, or the tree or file cannot be written.\n",
       runShader},
      {"convert", "convert IN OUT.orv", "write any readable document as a current native document",
       "Reads IN (a legacy options file with its database beside it, or a native\n"
       "document of any version the library reads) and writes it to OUT.orv as a\n"
       "current native document (\"-\" writes to standard output). A regular OUT.orv\n"
       "is replaced only once the new document is completely written.\n"
       "Progress is shown on standard error when it is a terminal, with the library's\n"
       "messages; Ctrl-C cancels. Exit status 1 when IN cannot be read or OUT.orv\n"
       "cannot be written.\n",
       runConvert},
      {"render", "render DOC.orv OUT.png [--camera N|--view NAME] [--size WxH] [--wireframe]",
       "draw a document's geometry from one of its cameras into a PNG picture",
       "Reads DOC.orv and draws its polygons (holes left open) into OUT.png (\"-\"\n"
       "writes to standard output): each in its material's diffuse colour, or its\n"
       "texture when the picture file is found (by its URL, or by its name beside the\n"
       "document), lit by a light at the eye and by the document's lamps, hidden\n"
       "surfaces removed, edges smoothed by supersampling. The view is the document's\n"
       "current camera (else its first); without a camera, a three-quarter view from\n"
       "the front left and above that shows the whole model.\n"
       "  --camera N     the camera N of the cameras list (from 0)\n"
       "  --view NAME    the camera or parallel view of that name (parallel views are\n"
       "                 drawn orthographically)\n"
       "  --size WxH     the picture's size in pixels (default 800x600)\n"
       "  --wireframe    draw the polygons' edges only\n"
       "  --all DIR      instead of OUT.png: one picture per camera, DIR/camera-N.png\n"
       "A document without polygons gives a picture of the background and a message.\n"
       "Exit status 1 when the document cannot be read, the view does not exist or\n"
       "the picture cannot be written.\n",
       runRender},
// A build without the Open Asset Import Library and GLU (the Windows build)
// cannot exchange models; leftOutCommand() says so.
#if !defined(ORVTOOL_NO_INTERCHANGE)
      {"import", "import IN OUT.orv [--unit U] [--up y|z] [--no-materials]",
       "make a scene document of a model in a common 3D format (OBJ, glTF, FBX, ...)",
       "Reads IN with the Open Asset Import Library (OBJ, glTF 2 .gltf and .glb, FBX,\n"
       "COLLADA, 3DS, PLY, STL and the other formats it reads) and writes it to OUT.orv\n"
       "as a native document: node transforms applied, polygons kept as polygons,\n"
       "points shared where the model shares positions, lengths in centimetres with\n"
       "z up; materials with their diffuse, specular, shininess, transparency and\n"
       "emission and a diffuse texture (a texture embedded in the model is written\n"
       "beside OUT.orv as OUT-texture-N.png or as the format it was in); cameras;\n"
       "point, spot and directional lights. Points and lines of the model are left out.\n"
       "  --unit U        the model's length unit: m (the default, and always for glTF),\n"
       "                  cm, mm, in or ft\n"
       "  --up y|z        the model's up axis (default y, as the library delivers most formats)\n"
       "  --no-materials  one grey material for everything\n"
       "Prints the counts of what was written. Exit status 1 when IN cannot be read or\n"
       "OUT.orv cannot be written.\n",
       runImport},
      {"export", "export IN.orv OUT [--unit U] [--up y|z]",
       "write a document's geometry as OBJ, glTF, PLY, STL or COLLADA",
       "Reads IN.orv (or a legacy scene) and writes its polygons to OUT in the format\n"
       "its extension names: .obj (with an MTL file beside it), .gltf (with its .bin),\n"
       ".glb, .ply, .stl or .dae (COLLADA). Polygons with holes are cut into triangles\n"
       "by GLU's tessellator, and so are all polygons of more than three corners for\n"
       "glTF and STL, which hold triangles only; OBJ, PLY and COLLADA keep them as they\n"
       "are. One mesh per material, with its diffuse colour and texture; texture\n"
       "coordinates where the corners have them; cameras and lights in COLLADA (the\n"
       "others' writers take none).\n"
       "  --unit U   the unit of the model written: m (the default, and always for\n"
       "             glTF), cm, mm, in or ft\n"
       "  --up y|z   the up axis of the model written (default y)\n"
       "All files are replaced only once the whole export has succeeded. Prints the\n"
       "counts of what was written. Exit status 1 when IN cannot be read or OUT cannot\n"
       "be written.\n",
       runExport},
#endif
  };
  // Handed out by reference to the static itself. If the function returned a copy, the pointer
  // that findCommand() takes from it would dangle as soon as its loop ended.
  return all;
}

// Answers only for commands that the build switch removed. With ORVTOOL_NO_INTERCHANGE defined,
// "import" gives the reason and "render" gives null; without it every name gives null, "import"
// included, because the table then has that command. Null therefore does not mean that a command
// is missing. The reason is a string literal, which the caller must not free.
const char* leftOutCommand(const std::string& name) {
#if defined(ORVTOOL_NO_INTERCHANGE)
  // These names repeat the entries under the same switch in commands(). A command added to that
  // block needs its name here too, or a build without it would answer as if no build had it. The
  // reason is a clause without capital or full stop, so it can stand inside a longer message.
  if (name == "import" || name == "export") return "it needs the Open Asset Import Library";
#else
  (void)name;
#endif
  // A build that has both commands reaches this for every name, the other build for every name
  // except those two.
  return nullptr;
}

// Finds a command by its exact name: "info" is found, while "Info", "inf" and an empty string are
// not. The result points into the table of commands(), so the caller neither frees it nor needs to
// copy it, but has to test it for null before calling run.
const CCommand* findCommand(const std::string& name) {
  // The loop variable has to be a reference: with a copy, the returned address would be that of a
  // local that is gone after the return. As name is a std::string, == compares characters and not
  // addresses.
  for (const CCommand& command : commands())
    if (name == command.name) return &command;
  // Null covers a mistyped name as well as a command this build leaves out; leftOutCommand() tells
  // the two apart.
  return nullptr;
}

} // namespace orvtool
