// The JSON form of "orvtool info --json"; docs/orvtool.md lists its keys.
#include <nlohmann/json.hpp>

#include "CDocumentSummary.h"

namespace orvtool {

// ordered_json keeps insertion order, so the order of the assignments below is the order of the
// keys in the output.
std::string CDocumentSummary::json() const {
  using Json = nlohmann::ordered_json;
  Json out;
  out["file"] = file;
  out["format"] = native ? "native" : "legacy";
  out["fileVersion"] = {{"major", fileMajor}, {"minor", fileMinor}};
  out["libraryVersion"] = libraryVersion.empty() ? Json(nullptr) : Json(libraryVersion);
  out["library"] = {{"revision", static_cast<int>(TdOrv::COrvMgr::getORVVersion())},
                    {"extendedRevision", static_cast<int>(TdOrv::COrvMgr::getExtendedOrvVersion())}};
  out["application"] = hasApplication ? Json{{"name", applicationName}, {"version", applicationVersion}}
                                      : Json(nullptr);
  out["language"] = language;
  out["url"] = url;
  out["comments"] = comments;
  // Started as an object so that a summary without counts gives {} and not null; the lists below
  // start as arrays for the same reason.
  Json countObject = Json::object();
  for (const Count& count : counts) countObject[count.key] = count.value;
  out["counts"] = countObject;
  // The brace shapes matter: pairs led by a string become an object, while three plain numbers
  // become an array.
  out["boundingBox"] = hasBoundingBox ? Json{{"min", {min.x, min.y, min.z}}, {"max", {max.x, max.y, max.z}}}
                                      : Json(nullptr);
  out["previewImage"] = previewWidth > 0 ? Json{{"width", previewWidth}, {"height", previewHeight}} : Json(nullptr);
  Json imageList = Json::array();
  for (const Image& image : images)
    imageList.push_back({{"index", image.index}, {"uuid", image.uuid}, {"width", image.width}, {"height", image.height}});
  out["images"] = imageList;
  out["materials"] = materials.json();
  // Scene and views add their own keys to this same object, so they must run before the dump.
  scene.addTo(out);
  views.addTo(out);
  // Bytes that are not valid UTF-8 become the replacement character; the default handler would
  // throw.
  return out.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace orvtool
