/*
 * Fills the legacy export's scene records from the options text of a template. Each read function
 * builds a table from token to lambda, with the lambdas bound by reference to the record it was
 * given, and hands the table to scan(). When scan() meets a known token, the lambda pulls its
 * arguments straight from the shared reader, by position, so the order of the read calls is the
 * file format. Fields whose token does not occur keep their earlier values, and a repeated scalar
 * token overwrites them. Every function rewinds first; only the heliodon and render option readers
 * write to a common record, where the later call wins.
 */
#include "LegacyTemplateOptions.h"

#include <cctype>
#include <functional>
#include <map>
#include <string>

namespace VEL {
namespace {

using Readers = std::map<std::string, std::function<void(LegacyTemplateReader&)>>;

// Rewinds and reads the file word by word to its end.
void scan(LegacyTemplateReader& in, const Readers& readers) {
  in.rewind();
  for (;;) {
    // word() returns an empty string both at the end of the file and for an empty quoted word, so
    // emptiness alone must not end the loop; atEnd() decides.
    std::string w = in.word();
    if (w.empty()) {
      if (in.atEnd()) return;
      in.get();
      continue;
    }
    // Plain words are passed over one at a time without dropping their line, so a token further
    // along the same line is still found. This is also how surplus arguments of a known token are
    // left behind.
    if (w[0] != '-' && w[0] != '/') continue;
    std::string token = w.substr(1);
    // The cast to unsigned char is needed because tolower() is undefined for negative values,
    // which a plain char above 127 can have.
    for (char& c : token) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto found = readers.find(token);
    if (found == readers.end()) {
      // Skipping keeps the arguments of a foreign token, such as a path that begins with "/", from
      // being looked up as tokens. word() puts the line break back after a word, so a token that
      // ends its line loses only that break and not the following line.
      in.skipLine();
    } else {
      // The lambda must consume its own arguments, since the scan resumes wherever it stops. A
      // negative number left unread would be taken for an unknown token and drop the rest of its
      // line.
      found->second(in);
    }
  }
}

// A word that is a flag letter: "Y" (or anything starting with it) sets it.
bool yes(LegacyTemplateReader& in) {
  // Takes one word from the file whatever it holds, so calling this also serves to step over a
  // flag.
  std::string w = in.word();
  return !w.empty() && (w[0] == 'Y' || w[0] == 'y');
}

// Reads one word into a fixed-size field. Callers pass sizeof the field itself, so the field must
// be an array and not a pointer.
void name(LegacyTemplateReader& in, char* field, std::size_t size) { copyField(field, size, in.word().c_str()); }

// Adds one output's tokens to the table under a prefix, so that several outputs share one set of
// lambdas. With "vr_" the text "-vr_size 800 600" sets width 800 and height 600 of the record
// passed in. The lambdas hold a reference to o, which therefore has to outlive the table.
void outputTokens(Readers& r, const std::string& prefix, LegacyOutput& o) {
  r[prefix + "output"] = [&o](LegacyTemplateReader& in) {
    std::string file = in.word();
    // An empty quoted name leaves the earlier file name in place.
    if (!file.empty()) setField(o.file, file.c_str());
  };
  r[prefix + "output_type"] = [&o](LegacyTemplateReader& in) { o.type = in.integer(); };
  r[prefix + "output_folder"] = [&o](LegacyTemplateReader& in) {
    // The kind comes before the folder and is stored even when the folder word is empty.
    o.folderKind = in.integer();
    std::string folder = in.word();
    if (!folder.empty()) setField(o.folder, folder.c_str());
  };
  r[prefix + "size"] = [&o](LegacyTemplateReader& in) {
    o.width = in.integer();
    o.height = in.integer();
  };
  r[prefix + "antialias"] = [&o](LegacyTemplateReader& in) { o.antialias = in.integer(); };
  r[prefix + "reflex"] = [&o](LegacyTemplateReader& in) { o.reflex = in.integer(); };
  r[prefix + "refrac"] = [&o](LegacyTemplateReader& in) { o.refrac = in.integer(); };
  // The switches take no argument: the token's presence sets them, and nothing here ever clears
  // them.
  r[prefix + "raytracing"] = [&o](LegacyTemplateReader&) { o.raytracing = true; };
  r[prefix + "shadows"] = [&o](LegacyTemplateReader&) { o.shadows = true; };
  r[prefix + "transparency"] = [&o](LegacyTemplateReader&) { o.transparency = true; };
  r[prefix + "alpha"] = [&o](LegacyTemplateReader&) { o.alpha = true; };
  r[prefix + "compression"] = [&o](LegacyTemplateReader& in) {
    o.codec = in.integer();
    o.quality = in.integer();
    o.depth = in.integer();
  };
}

} // namespace

// Both spellings of the token share one lambda. Components may go down to -255, unlike those of
// color(), which stop at 0, so an ambient can be negative.
void readTemplateAmbient(LegacyTemplateReader& in, LegacyAmbient& ambient) {
  auto read = [&ambient](LegacyTemplateReader& r) {
    for (Int32& v : ambient.values) v = r.colorComponent(-255);
  };
  scan(in, Readers{{"ambiant", read}, {"ambient", read}});
  ambient.present = true;
}

// Tokens act in file order. After "-bg 10 20 30" a "-bgtop 0 0 0" changes only the top, while the
// reverse order lets "-bg" overwrite both ends.
void readTemplateBackground(LegacyTemplateReader& in, LegacyBackground& bg) {
  auto map = [&bg](LegacyTemplateReader& r) {
    setField(bg.mapPath, r.word().c_str());
    bg.map = true;
    // A map resets the origin, so a "-metasphereorigin" counts only when it stands after the map
    // token.
    bg.metasphereOrigin = 0;
  };
  scan(in, Readers{
               {"bg_map", map},
               {"bgmap", map},
               {"backmapping", [&bg](LegacyTemplateReader&) { bg.map = true; }},
               {"metasphere", [&bg](LegacyTemplateReader&) { bg.metasphere = true; }},
               {"motif", [&bg](LegacyTemplateReader&) { bg.motif = true; }},
               {"metasphereangle",
                [&bg](LegacyTemplateReader& r) {
                  // The number is read only to step past it; the stored angle is 360 whatever the
                  // file gives.
                  r.real();
                  bg.metasphereAngle = 360;
                }},
               {"metasphereorigin", [&bg](LegacyTemplateReader& r) { bg.metasphereOrigin = r.real(); }},
               {"bg", [&bg](LegacyTemplateReader& r) { bg.top = bg.bottom = r.color(); }},
               {"bgtop", [&bg](LegacyTemplateReader& r) { bg.top = r.color(); }},
               {"bgbot", [&bg](LegacyTemplateReader& r) { bg.bottom = r.color(); }},
               {"bgup", [&bg](LegacyTemplateReader& r) { bg.up = r.vector(); }},
               {"bgpow", [&bg](LegacyTemplateReader& r) { bg.power = r.real(); }},
               {"bglevel", [&bg](LegacyTemplateReader& r) { bg.level = r.real(); }},
           });
  bg.present = true;
}

void readTemplateFog(LegacyTemplateReader& in, LegacyFog& fog) {
  // Shared by the two spellings of the middle density token below.
  auto middle = [&fog](LegacyTemplateReader& r) { fog.middle = r.real(); };
  scan(in, Readers{
               {"atm_on", [&fog](LegacyTemplateReader& r) { fog.on = r.integer() != 0 ? 1 : 0; }},
               {"atm_color", [&fog](LegacyTemplateReader& r) { fog.color = r.color(); }},
               {"atm_dens_high", [&fog](LegacyTemplateReader& r) { fog.high = r.real(); }},
               {"atm_dens_middle", middle},
               {"atm_dens_midle", middle},
               {"atm_dens_low", [&fog](LegacyTemplateReader& r) { fog.low = r.real(); }},
               {"atm_scale", [&fog](LegacyTemplateReader& r) { fog.scale = r.real(); }},
               {"atm_mini",
                [&fog](LegacyTemplateReader& r) {
                  double v = r.real();
                  // Zero and negative limits are ignored, so the minimum already in the record
                  // stays. The maximum below follows the same rule.
                  if (v > 0) fog.minimum = v;
                }},
               {"atm_maxi",
                [&fog](LegacyTemplateReader& r) {
                  double v = r.real();
                  if (v > 0) fog.maximum = v;
                }},
               {"atm_noise",
                [&fog](LegacyTemplateReader& r) {
                  fog.noiseValue = r.real();
                  // The switch follows from the amount: 0.3 turns noise on, while 0 or a negative
                  // amount turns it off.
                  fog.noise = fog.noiseValue > 0;
                }},
           });
  fog.present = true;
}

void readTemplateAnimations(LegacyTemplateReader& in, LegacyAnimations& animations) {
  // Upper bounds for counts taken from the file, so that a damaged number cannot make the loops
  // below grow the lists without limit.
  constexpr Int32 kMaxPoints = 100000, kMaxKeys = 100000;
  scan(in, Readers{{"anim", [&animations](LegacyTemplateReader& r) {
                      LegacyAnimation a;
                      name(r, a.name, sizeof a.name);
                      a.integer = r.integer();
                      a.real1 = r.real();
                      // Only the low eight bits are kept, so 300 would be stored as 44.
                      a.byte1 = static_cast<UInt8>(r.integer());
                      a.byte2 = static_cast<UInt8>(r.integer());
                      a.real2 = r.real();
                      a.pathInteger = r.integer();
                      a.pointCount = r.integer();
                      // Counts from the file are checked before anything is read for them.
                      if (a.pointCount < 0 || a.pointCount > kMaxPoints) a.pointCount = 0;
                      // The file holds two vectors more than the count says: a count of 3 reads 5,
                      // and a count of 0, or one reset to 0 above, still reads 2. The atEnd() test
                      // stops the loop when the text runs out, because vector() would otherwise go
                      // on returning zeros.
                      for (Int32 i = 0; i < a.pointCount + 2 && !r.atEnd(); ++i) a.points.push_back(r.vector());
                      Int32 keys = r.integer();
                      // As with the points, a count out of range means no keys, and whatever
                      // follows is left to the scan.
                      if (keys < 0 || keys > kMaxKeys) keys = 0;
                      for (Int32 k = 0; k < keys && !r.atEnd(); ++k) {
                        // Thirteen entries make up a key, the last being a vector. All must be
                        // read in this order even if a field is not wanted, or each later key
                        // would start at the wrong number.
                        LegacyCameraKey key;
                        key.pitch = r.real();
                        key.focal = r.real();
                        key.keyType = r.integer();
                        key.fadingDuration = r.integer();
                        key.fadingImages = r.integer();
                        key.horizontalAngle = r.real();
                        key.verticalAngle = r.real();
                        key.anticipation = r.real();
                        key.bezierSection = r.integer();
                        key.bezierT = r.real();
                        key.bezierTransition = r.integer();
                        key.bezierTransitionT = r.real();
                        key.target = r.vector();
                        a.keys.push_back(key);
                      }
                      animations.add(a);
                    }}});
  animations.present = true;
}

void readTemplateRenderOptions(LegacyTemplateReader& in, LegacyRenderOptions& ro) {
  Readers r;
  // The tokens without a prefix belong to the preview; the five prefixed groups below describe
  // separate outputs.
  r["raytracing"] = [&ro](LegacyTemplateReader&) { ro.previewRaytracing = true; };
  r["shadows"] = [&ro](LegacyTemplateReader&) { ro.previewShadows = true; };
  r["transparency"] = [&ro](LegacyTemplateReader&) { ro.previewTransparency = true; };
  r["reflex"] = [&ro](LegacyTemplateReader& i) { ro.previewReflex = i.integer(); };
  r["refrac"] = [&ro](LegacyTemplateReader& i) { ro.previewRefrac = i.integer(); };
  outputTokens(r, "render_", ro.render);
  outputTokens(r, "vr_", ro.vr);
  outputTokens(r, "anim_", ro.anim);
  outputTokens(r, "helio_ss_", ro.helio);
  outputTokens(r, "vrobj_", ro.vrObject);
  r["vr_resolution"] = [&ro](LegacyTemplateReader& i) { ro.vrResolution = i.integer(); };
  // Replaces the three-number reader that outputTokens() stored under the same key, so this has to
  // come after the "anim_" call. For "-anim_compression 1 90 24 2 25 10" the first three go to
  // codec, quality and depth, then 2 is the temporal quality, 25 the frame rate and 10 the key
  // frame rate. In the other order the last three would be passed over.
  r["anim_compression"] = [&ro](LegacyTemplateReader& i) {
    ro.anim.codec = i.integer();
    ro.anim.quality = i.integer();
    ro.anim.depth = i.integer();
    ro.animTemporalQuality = i.integer();
    ro.animFrameRate = i.real();
    ro.animKeyFrameRate = i.integer();
  };
  r["anim_anti_flicker"] = [&ro](LegacyTemplateReader&) { ro.animAntiFlicker = true; };
  r["helio_ss_fframe_rate"] = [&ro](LegacyTemplateReader& i) { ro.helioFilmFrameRate = i.real(); };
  r["helio_ss_freq_hr"] = [&ro](LegacyTemplateReader& i) { ro.helioFreqHours = i.integer(); };
  r["helio_ss_freq_min"] = [&ro](LegacyTemplateReader& i) { ro.helioFreqMinutes = i.integer(); };
  r["helio_ss_freq_day"] = [&ro](LegacyTemplateReader& i) { ro.helioFreqDays = i.integer(); };
  r["helio_ss_freq_mth"] = [&ro](LegacyTemplateReader& i) { ro.helioFreqMonths = i.integer(); };
  r["helio_ss_typ_freq_yr"] = [&ro](LegacyTemplateReader& i) { ro.helioYearlyType = i.integer(); };
  r["helio_ss_typ_freq_day"] = [&ro](LegacyTemplateReader& i) { ro.helioDailyType = i.integer(); };
  r["helio_ss_duree_img"] = [&ro](LegacyTemplateReader& i) {
    ro.helioImageDuration = i.integer();
    ro.helioImageCount = i.integer();
  };
  r["helio_ss_mth_period"] = [&ro](LegacyTemplateReader& i) {
    // Reads as many integers as the array has elements, so its size in the record is part of the
    // file format.
    for (Int32& v : ro.helioMonthPeriod) v = i.integer();
  };
  r["helio_ss_hr_period"] = [&ro](LegacyTemplateReader& i) {
    for (Int32& v : ro.helioHourPeriod) v = i.integer();
  };
  r["helio_ss_in_year"] = [&ro](LegacyTemplateReader&) { ro.helioInYear = true; };
  r["helio_ss_this_day"] = [&ro](LegacyTemplateReader&) { ro.helioThisDay = true; };
  r["helio_ss_this_hr"] = [&ro](LegacyTemplateReader&) { ro.helioThisHour = true; };
  scan(in, r);
  ro.present = true;
}

// Also takes the render options, because one token carries the sun study's output. That record's
// present mark is not set here; only readTemplateRenderOptions() sets it.
void readTemplateHeliodon(LegacyTemplateReader& in, LegacyHeliodon& h, LegacyRenderOptions& ro) {
  scan(in, Readers{
               {"heliodon_h",
                [&h](LegacyTemplateReader& r) {
                  h.on = static_cast<float>(r.real());
                  h.north = static_cast<float>(r.real());
                  h.day = r.integer();
                  h.month = r.integer();
                  h.hour = r.integer();
                  h.minute = r.integer();
                }},
               {"heliodon_pt",
                [&h](LegacyTemplateReader& r) {
                  h.longitude = r.integer();
                  h.latitude = r.integer();
                  h.timeZone = r.integer();
                  h.daylight = r.integer();
                }},
               {"heliodon_es",
                [&ro](LegacyTemplateReader& r) {
                  // The older form: the sun study's output on one line.
                  ro.helio.type = r.integer();
                  ro.helio.width = r.integer();
                  ro.helio.height = r.integer();
                  ro.helio.antialias = r.integer();
                  ro.helio.reflex = r.integer();
                  ro.helio.refrac = r.integer();
                  // Drops what is left of the line, then the frequency fields get fixed values, as
                  // this form reads none.
                  r.skipLine();
                  ro.helioFreqHours = 1;
                  ro.helioFreqMinutes = 15;
                  ro.helioFreqDays = 1;
                  ro.helioFreqMonths = 1;
                }},
           });
  h.present = true;
}

// The file gives two camera layouts: "acam" has five vectors, two integers and four reals, "mpov"
// four vectors, three integers and four reals. Both add to the same list, in file order.
void readTemplateCameras(LegacyTemplateReader& in, LegacyCameras& cameras) {
  const LegacyVector up{0, 1, 0};
  scan(in, Readers{
               {"acam",
                [&cameras, up](LegacyTemplateReader& r) {
                  LegacyCamera c;
                  name(r, c.name, sizeof c.name);
                  c.position = r.vector();
                  c.target = r.vector();
                  // These two vectors are read only to reach the next field; the up direction is
                  // the fixed Y axis instead.
                  r.vector();
                  r.vector();
                  c.up = up;
                  c.third = r.vector();
                  c.kind = r.integer();
                  c.integer = r.integer();
                  c.real1 = r.real();
                  c.roll = r.real();
                  c.focal = r.real();
                  c.real2 = r.real();
                  if (c.real2 < 0) c.real2 = 0;
                  // Anything above 1e10 becomes 1e30, so large distinct values end up equal;
                  // negative ones became 0 just before.
                  if (c.real2 > 1e10) c.real2 = 1e30;
                  cameras.add(c);
                }},
               {"mpov",
                [&cameras, up](LegacyTemplateReader& r) {
                  LegacyCamera c;
                  name(r, c.name, sizeof c.name);
                  c.position = r.vector();
                  c.target = r.vector();
                  r.vector();
                  r.vector();
                  c.up = up;
                  c.kind = r.integer();
                  // Reads without a target step over entries this kind does not keep. The record's
                  // third, integer, real1 and real2 therefore stay as a new LegacyCamera has them.
                  r.integer();
                  r.integer();
                  r.real();
                  c.roll = r.real();
                  c.focal = r.real();
                  r.real();
                  cameras.add(c);
                }},
           });
  cameras.present = true;
}

// Each token adds one object; its thirteen entries after the name are read strictly in file order,
// with the integers and reals mixed.
void readTemplateViewObjects(LegacyTemplateReader& in, LegacyViewObjects& objects) {
  scan(in, Readers{{"view_object", [&objects](LegacyTemplateReader& r) {
                      LegacyViewObject v;
                      name(r, v.name, sizeof v.name);
                      v.flags = r.integer();
                      v.center = r.vector();
                      v.radius = r.real();
                      v.focal = r.real();
                      v.horizontalAngle = r.integer();
                      v.verticalAngle = r.integer();
                      v.horizontalStep = r.integer();
                      v.verticalStep = r.integer();
                      v.horizontalShift = r.integer();
                      v.verticalShift = r.integer();
                      v.real1 = r.real();
                      v.real2 = r.real();
                      v.originAngle = r.integer();
                      objects.add(v);
                    }}});
  objects.present = true;
}

// Collects panoramas and links in one pass, since their tokens may be interleaved. Only the
// panoramas are marked present here.
void readTemplatePanoramas(LegacyTemplateReader& in, LegacyPanoramas& panoramas, LegacyLinks& links) {
  scan(in, Readers{
               {"pano",
                [&panoramas](LegacyTemplateReader& r) {
                  LegacyPanorama p;
                  name(r, p.name, sizeof p.name);
                  p.position = r.vector();
                  p.direction = r.vector();
                  p.flags = r.integer();
                  p.real1 = r.real();
                  p.real2 = r.real();
                  p.real3 = r.real();
                  // This number is stored as the file gives it and is not compared with the links
                  // read.
                  p.links = r.integer();
                  panoramas.add(p);
                }},
               {"link",
                [&links](LegacyTemplateReader& r) {
                  LegacyLink l;
                  l.integer = r.integer();
                  l.source = r.integer();
                  l.target = r.integer();
                  l.vector1 = r.vector();
                  l.vector2 = r.vector();
                  // Both flag words are consumed to stay in step with the file, but their values
                  // are dropped and the flags stay false.
                  yes(r);
                  yes(r);
                  l.flag1 = l.flag2 = false;
                  for (double& v : l.reals) v = r.real();
                  // The comma operator fixes the order, first coordinate before second, as the
                  // pairs stand in the file.
                  for (auto& point : l.outline1) point[0] = r.real(), point[1] = r.real();
                  for (auto& point : l.outline2) point[0] = r.real(), point[1] = r.real();
                  links.add(l);
                }},
           });
  panoramas.present = true;
}

} // namespace VEL
