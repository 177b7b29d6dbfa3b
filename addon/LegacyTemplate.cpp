/*
 * Runs the template step in two passes over the export state. The first strips the template path
 * to a stem, opens the options file and the database named from it, and lets the option rows
 * decide which records are filled. The second needs textureFolder to be set; it copies the files
 * of maps that head a property's chain and rewrites each such property to match the outcome. The
 * two are linked by templateProperties, which the first sets and the second requires.
 */
#include "LegacyTemplate.h"

#include <algorithm>
#include <new>
#include <string>

#include "GSException.h"
#include "PathSeparator.h"
#include "IOFileSystem.h"
#include "IOLocation.h"
#include "LegacyTemplateDatabase.h"
#include "LegacyTemplateOptions.h"
#include "LegacyTemplateReader.h"

namespace VEL {
namespace {

constexpr char kSeparator = kPathSeparator;
constexpr Int32 kMaxTemplateProperties = 65536;

bool fromTemplate(UInt8 row) { return (row & kFromTemplate) != 0; }

// A dot starts an extension only after the last slash of either kind: "/t/plan.tpl" gives
// "/t/plan", while "/t.old/plan" stays whole.
std::string withoutExtension(const std::string& path) {
  const std::string::size_type dot = path.find_last_of('.');
  const std::string::size_type slash = path.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

// The file named with the label, or with the label in lower case (file
// names here tell letter case apart, and templates are often written so).
bool openNamed(LegacyTemplateReader& in, const std::string& stem, std::string label) {
  if (in.open(stem + label)) return true;
  // The cast to unsigned char keeps tolower defined for bytes above 127.
  for (char& c : label) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return in.open(stem + label);
}

void readOptionsFile(LegacyExportState& state, const std::string& stem) {
  LegacyTemplateReader in;
  if (!openNamed(in, stem, state.labels[3].ToStdString())) return;
  const OutputOptions& o = state.options;
  LegacyScene& s = state.scene;
  // One switch covers these six kinds of record; cameras, view objects and panoramas each follow
  // their own row.
  if (o.additionalInfo != 0) {
    readTemplateBackground(in, s.background);
    readTemplateAmbient(in, s.ambient);
    readTemplateFog(in, s.fog);
    readTemplateAnimations(in, s.animations);
    readTemplateRenderOptions(in, s.render);
    readTemplateHeliodon(in, s.heliodon, s.render);
  }
  if (fromTemplate(o.cameras)) readTemplateCameras(in, s.cameras);
  if (fromTemplate(o.viewObjects)) readTemplateViewObjects(in, s.viewObjects);
  if (fromTemplate(o.panoramas)) readTemplatePanoramas(in, s.panoramas, s.links);
}

void readDatabase(LegacyExportState& state, const std::string& stem) {
  LegacyTemplateReader in;
  if (!openNamed(in, stem, state.labels[4].ToStdString())) return;
  const OutputOptions& o = state.options;
  if (fromTemplate(o.materials)) {
    // Room for the template's properties (a count beyond what is read reserves no more).
    const Int32 count = std::min(readTemplatePropertyCount(in), kMaxTemplateProperties);
    state.properties.entries.clear();
    try {
      state.properties.entries.reserve(static_cast<std::size_t>(count) + 1);
    } catch (const std::bad_alloc&) {
      throw GS::OutOfMemoryException();
    }
    // Set before reading, so it holds even if no property is then found; the texture step does
    // nothing without it.
    state.templateProperties = true;
    readTemplateProperties(in, state.properties, fromTemplate(o.textures));
  }
  // readTemplateLights rewinds the file and passes over the properties itself, so it works whether
  // or not the block above ran.
  if (fromTemplate(o.lights) || fromTemplate(o.sun))
    readTemplateLights(in, state.lights, state.versionCode, fromTemplate(o.sun), fromTemplate(o.lights));
}

std::string lastName(const std::string& path) {
  const std::string::size_type slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

void readLegacyTemplate(LegacyExportState& state) {
  if (state.options.useTemplate == 0) return;
  const std::string stem = withoutExtension(std::string(state.options.templatePath));
  if (stem.empty()) return;
  readOptionsFile(state, stem);
  readDatabase(state, stem);
}

bool legacyTemplateHasMaps(const LegacyExportState& state) {
  if (!state.templateProperties || !fromTemplate(state.options.textures)) return false;
  for (const LegacyProperty& p : state.properties.entries)
    if (p.head != nullptr && p.head->kind == LegacyNode::Map) return true;
  return false;
}

void copyLegacyTemplateTextures(LegacyExportState& state) {
  if (!legacyTemplateHasMaps(state)) return;
  const std::string folder = state.textureFolder.ToStdString();
  for (LegacyProperty& p : state.properties.entries) {
    LegacyNode* map = p.head.get();
    if (map == nullptr || map->kind != LegacyNode::Map) continue;
    std::string source = map->folder;
    if (!source.empty() && source.back() != '/' && source.back() != '\\') source += kSeparator;
    source += map->fileName;
    const std::string target = folder + kSeparator + lastName(source);
    IO::Location from(source.c_str()), to(target.c_str());
    bool copied = false;
    if (!folder.empty() && map->fileName[0] != '\0' && from.IsLegal()) {
      // This case must be kept apart from the delete below, which would remove the source itself.
      // A file already in place is also not listed in writtenImages, so it is not counted among
      // the files this export wrote.
      if (source == target) {
        // Already in place: the destination is its own template.
        copied = IO::fileSystem.Exists(to);
      } else {
        if (IO::fileSystem.Exists(to)) IO::fileSystem.Delete(to);
        copied = IO::fileSystem.Copy(from, to) == NoError;
        // Removed again with the export's other images when the export fails.
        if (copied) state.writtenImages.push_back(GS::String(target.c_str()));
      }
    }
    // The second branch frees the node that map points to, so nothing after it may use map.
    if (copied) {
      setField(map->fileName, lastName(target).c_str());
      setField(map->folder, (folder + kSeparator).c_str());
    } else if (map->next != nullptr && map->next->kind == LegacyNode::Surface) {
      // The map's file cannot be used: the surface below it stands alone.
      p.head = std::move(map->next);
    } else {
      // With no surface to fall back on, the node itself becomes one, taking the map's default
      // colour as its first triple. The rest of the chain is released, since the writer ends at a
      // Surface and would not reach it.
      map->kind = LegacyNode::Surface;
      map->colors[0] = map->defaultColor;
      map->next.reset();
    }
  }
}

} // namespace VEL
