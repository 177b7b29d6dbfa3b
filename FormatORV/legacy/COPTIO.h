// The options file of legacy scenes, also the payload of the "Options" block
// of native documents of library version 1.0: an optional header
// "opt db version 4 0" (or "3 5"), then entries, each an option token such as
// "-bgtop" followed by its arguments.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>

namespace TdOrv {

class CAnimRenderingOpt;
class CCompressionOpt;
class COldHeliodonOpt;
class CRenderingOpt;
class CTokenReader;
struct CLegacyScene;

class COPTIO {
public:
  // `spare` is kept for the callers of the older interface and not used.
  COPTIO(CTokenReader* reader, int spare);

  // Reads the whole stream into the scene. `clearSwitches` first turns
  // raytracing, shadows and transparency off in the view options, so that
  // they are on only when their tokens appear.
  void read(CLegacyScene& scene, bool clearSwitches);

  // The output locations, in this order: sun study, image views, panoramas,
  // animations, view objects.
  enum Output { kSunStudy, kImages, kPanoramas, kAnimations, kViewObjects, kOutputs };

private:
  using Entry = std::function<void()>;

  // One set of rendering and compression options that tokens address by prefix.
  struct Target {
    const char* prefix;
    Output output;
    bool setters;   // values through the setters (panoramas) or stored as read
    bool sunRecord; // the legacy sun record, created on first use
    bool main;      // the main rendering options (no compression, no output)
  };

  void clearSwitches();
  void readHeader();
  void addEntries();
  void addRenderingEntries(const Target& target);
  void addSunEntries();
  void addBackgroundEntries();
  void addSceneEntries();
  void applyOutputs();

  CRenderingOpt& rendering(const Target& target);
  CCompressionOpt& compression(const Target& target);
  COldHeliodonOpt& sunRecord();
  // "You're reading the wrong format!" unless the file has the variant.
  void expectVariant(int variant);
  void expectBackground(int type);

  int readInt();
  double readNumber();
  std::string readString();

  CTokenReader* mReader;
  int mSpare;
  CLegacyScene* mScene = nullptr;
  int mVariant = 2;
  std::string mOutputFile[kOutputs];
  std::string mOutputFolder[kOutputs];
  std::unordered_map<std::string, Entry> mEntries;
};

} // namespace TdOrv
