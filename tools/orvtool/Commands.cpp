#include "Commands.h"

namespace orvtool {

const std::vector<CCommand>& commands() {
  static const std::vector<CCommand> all = {
      {"check", "check FILE...", "tell whether each file is a document the library can read",
       "Runs the library's format check on each FILE and prints one line per file:\n"
       "  FILE: native document, Velmorine (5.0)\n"
       "  FILE: legacy document, Vel*morine (4.0)\n"
       "  FILE: not a document the library can read\n"
       "Exit status 0 when every file is readable, 1 otherwise.\n",
       runCheck},
      {"info", "info FILE [--json]", "read a document and print what it holds",
       "Reads FILE (a native .orv document or a legacy options file with its\n"
       "database beside it) and prints its versions, application, comments, URL,\n"
       "the counts of every collection, the bounding box of its points, the size of\n"
       "its preview image and its images.\n"
       "  --json   print the same as one JSON object (keys: see docs/orvtool.md)\n"
       "Progress is shown on standard error when it is a terminal; Ctrl-C cancels the\n"
       "read. Exit status 1 when the document cannot be read.\n",
       runInfo},
      {"preview", "preview FILE OUT.png", "write the preview image of a document as PNG",
       "Reads only the preview image of FILE (the rest of the document is not parsed)\n"
       "and writes it to OUT.png (\"-\" writes to standard output).\n"
       "Exit status 1 when FILE is not a document or has no preview image.\n",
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
  };
  return all;
}

const CCommand* findCommand(const std::string& name) {
  for (const CCommand& command : commands())
    if (name == command.name) return &command;
  return nullptr;
}

} // namespace orvtool
