/*
 * Reads an options file into the parts of a CLegacyScene. read() builds a table from token text to
 * handler, takes the optional version header, then looks up token after token; a handler reads its
 * own arguments from the same token reader and stores them in the scene. Output files and folders
 * are only collected on the way and become URLs in applyOutputs() after the last token, since the
 * two arrive as separate tokens. Sun-study values go to a record that is made when first needed.
 * The variant taken from the header decides which tokens are reported as belonging to another
 * format.
 */
#include "COPTIO.h"

#include "CAmbiance.h"
#include "CAnimationIO.h"
#include "CCameraIO.h"
#include "CLegacyScene.h"
#include "COldHeliodonOpt.h"
#include "CToken.h"
#include "CTokenReader.h"
#include "CVRPanoLinkIO.h"
#include "CVRPanoramaIO.h"
#include "CViewObjectIO.h"
#include "ClipMessage.h"
#include "LegacyRecord.h"
#include "IDocument.h"
#include "OrvPath.h"
#include "OrvRaise.h"
#include "TPendingEntity.h"

namespace TdOrv {
namespace {

// The first four texts are raised; the others, from the wrong format on, are only told to the
// document, and reading goes on.
constexpr const char* kReadError = "Error in COPTIO::read()!";
constexpr const char* kVrOutputType = "Error in COPTIO::read : wrong vr output type()";
constexpr const char* kAnimOutputType = "Error in COPTIO::read() : animation output type!";
constexpr const char* kViewObjectOutputType = "Error in COPTIO::read() : view object output type!";
constexpr const char* kWrongFormat = "You're reading the wrong format!";
constexpr const char* kDanglingLink = "Panorama link to a missing node dropped";
constexpr const char* kIncompatibleBackground = "Incompatible bg value";
constexpr const char* kMetasphereAngle = "metasphereangle must be 360.0";
constexpr const char* kBackgroundLevel = "bglevel must be 0.0";
constexpr const char* kNoUrl = "Can't convert path to url";
constexpr const char* kNegativeHeliodonValue = "Negative heliodon value stored as 0";

std::string outputPath(const std::string& folder, const std::string& file) {
  return folder.empty() ? file : joinPath(folder, file);
}

} // namespace

COPTIO::COPTIO(CTokenReader* reader, int spare) : mReader(reader), mSpare(spare) {}

int COPTIO::readInt() { return mReader->readInt(); }
double COPTIO::readNumber() { return mReader->readDouble(nullptr); }
std::string COPTIO::readString() {
  std::string text;
  mReader->readString(&text);
  return text;
}

// Makes the record on first use and keeps it in the scene's slot, so later tokens fill the same
// one. Calling this has a lasting effect: whoever only wants to know whether there is a record
// must test the slot, as applyOutputs() does.
COldHeliodonOpt& COPTIO::sunRecord() {
  if (!*mScene->oldHeliodon) *mScene->oldHeliodon = new COldHeliodonOpt(mScene->document);
  return **mScene->oldHeliodon;
}

// Only reports a mismatch. The calling handler still reads its arguments, which keeps the reader
// in step with the file.
void COPTIO::expectVariant(int variant) {
  if (mVariant != variant) tell(mScene->document, kWrongFormat);
}

// Reports like expectVariant() without stopping the handler, so the value is still applied to a
// background of another type.
void COPTIO::expectBackground(int type) {
  if (mScene->background->getType() != type) tell(mScene->document, kIncompatibleBackground);
}

// The switch tokens can only turn a switch on, and a file says "off" by leaving the token out.
// Without this step, switches set earlier would survive the read; a caller passing clear as false
// gets just that.
void COPTIO::clearSwitches() {
  auto clear = [](COrvRenderingOpt* options) {
    options->setRaytracing(false);
    options->setShadow(false);
    options->setTransparency(false);
  };
  clear(mScene->renderingOpt);
  clear(mScene->imageOpt->getRenderingOpt());
  clear(mScene->panoramaOpt->getRenderingOpt());
  clear(mScene->animationOpt->getRenderingOpt());
  clear(mScene->viewObjectOpt->getRenderingOpt());
}

// Ends with the first option as the reader's current token, where read() takes over. A file that
// does not begin with "opt" has no header: the token read here is then already that option, and
// the variant stays as read() set it. Version 4 0 gives variant 2, 3 5 gives variant 1, and other
// versions raise.
void COPTIO::readHeader() {
  CToken token;
  mReader->readToken(&token);
  if (token.text() != "opt") return;
  mReader->readToken(&token);
  if (token.text() != "db") raiseError(kReadError);
  mReader->readToken(&token);
  if (token.text() != "version") raiseError(kReadError);
  int major = readInt();
  int minor = readInt();
  if (major == 4 && minor == 0)
    mVariant = 2;
  else if (major == 3 && minor == 5)
    mVariant = 1;
  else
    raiseError(kReadError);
  *mScene->fileMajor = major;
  *mScene->fileMinor = minor;
  *mScene->legacyVariant = mVariant;
  // Steps past the minor version number to the first option.
  mReader->readToken(nullptr);
}

void COPTIO::read(CLegacyScene& scene, bool clear) {
  // Set before anything else, because clearSwitches() and the handlers reach the document's parts
  // through it.
  mScene = &scene;
  if (clear) clearSwitches();
  if (!mReader) raiseError(kReadError);
  // The variant of a file without a header; readHeader() replaces it when there is one.
  mVariant = 2;
  // Left-over names of an earlier read with this object would otherwise be applied to the new
  // scene.
  for (int i = 0; i < kOutputs; ++i) {
    mOutputFile[i].clear();
    mOutputFolder[i].clear();
  }
  addEntries();
  readHeader();
  // A handler must stop on its last argument, as the loop itself moves on to the next token. An
  // unknown token is reported and skipped alone, so arguments behind it are looked up as tokens in
  // their turn.
  while (mReader->current().kind() != CToken::kEnd) {
    const std::string text = mReader->current().text();
    auto entry = mEntries.find(text);
    if (entry != mEntries.end())
      entry->second();
    else
      tell(mScene->document, ("Unrecognize token " + text).c_str());
    mReader->readToken(nullptr);
  }
  // A link may name a node that comes later in the file; once all are read,
  // one to a node the panorama lacks is dropped, as a document's reader does.
  for (int i = 0; i < mScene->panoramas->count(); ++i)
    for (int n = mScene->panoramas->item(i)->dropDanglingLinks(); n > 0; --n)
      tell(mScene->document, kDanglingLink);
  // Has to wait for the end of the loop, when both the file and the folder of an output are known,
  // whichever came first.
  applyOutputs();
  (void)mSpare;
}

void COPTIO::applyOutputs() {
  for (int i = 0; i < kOutputs; ++i) {
    // An output the file does not mention keeps the URL it had. One of the two parts is enough to
    // set a new one.
    if (mOutputFile[i].empty() && mOutputFolder[i].empty()) continue;
    // The try block is inside the loop, so a location that fails does not keep the remaining
    // outputs from being set.
    try {
      const std::string url = fileURL(outputPath(mOutputFolder[i], mOutputFile[i]));
      switch (i) {
        case kSunStudy:
          mScene->heliodonOpt->getRenderingOpt()->setURL(url.c_str());
          // The slot is tested instead of calling sunRecord(), so that an output location alone
          // does not make a sun record.
          if (*mScene->oldHeliodon) (*mScene->oldHeliodon)->rendering().setURL(url.c_str());
          break;
        case kImages: mScene->imageOpt->getRenderingOpt()->setURL(url.c_str()); break;
        case kPanoramas: mScene->panoramaOpt->getRenderingOpt()->setURL(url.c_str()); break;
        case kAnimations: mScene->animationOpt->getRenderingOpt()->setURL(url.c_str()); break;
        default: mScene->viewObjectOpt->getRenderingOpt()->setURL(url.c_str()); break;
      }
    } catch (...) {
      // An output location that cannot be made is left as it was.
    }
  }
}

// Finds the options a token writes to. Images have two sets, the main one and that of image views,
// told apart by target.main. For the sun study the call makes the record if there is none yet.
CRenderingOpt& COPTIO::rendering(const Target& target) {
  switch (target.output) {
    case kImages: return target.main ? *mScene->renderingOpt : mScene->imageOpt->rendering();
    case kPanoramas: return mScene->panoramaOpt->viewOpt()->rendering();
    case kAnimations: return mScene->animationOpt->rendering();
    case kViewObjects: return mScene->viewObjectOpt->rendering();
    default: return sunRecord().rendering();
  }
}

CCompressionOpt& COPTIO::compression(const Target& target) {
  switch (target.output) {
    case kImages: return mScene->imageOpt->compression();
    case kPanoramas: return mScene->panoramaOpt->viewOpt()->compression();
    case kAnimations: return mScene->animationOpt->compression();
    case kViewObjects: return mScene->viewObjectOpt->compression();
    default: return sunRecord().compression();
  }
}

void COPTIO::addEntries() {
  // The table is rebuilt for each read, since the atmosphere handlers hold the pointer of the
  // scene they were built for.
  mEntries.clear();
  addSceneEntries();
  addBackgroundEntries();
  // The main options: only the switches and the two counts.
  static const Target kMainTarget{"-", kImages, false, false, true};
  const Target* main = &kMainTarget;
  // These tokens take no argument: being present sets the switch to true.
  auto flag = [this, main](const char* name, void (CRenderingOpt::*setter)(bool)) {
    mEntries[name] = [this, main, setter] { (rendering(*main).*setter)(true); };
  };
  flag("-raytracing", &CRenderingOpt::setRaytracing);
  flag("-shadows", &CRenderingOpt::setShadow);
  flag("-transparency", &CRenderingOpt::setTransparency);
  flag("-render_all", &CRenderingOpt::setRenderAll);
  mEntries["-reflex"] = [this, main] { rendering(*main).mNbReflection = readInt(); };
  mEntries["-refrac"] = [this, main] { rendering(*main).mNbRefraction = readInt(); };

  static const Target kTargets[] = {
      {"-render_", kImages, false, false, false},
      {"-vr_", kPanoramas, true, false, false},
      {"-anim_", kAnimations, false, false, false},
      {"-vrobj_", kViewObjects, false, false, false},
      {"-helio_ss_", kSunStudy, false, true, false},
  };
  // The handlers keep the address of their target beyond this call, which works because the array
  // is static.
  for (const Target& target : kTargets) addRenderingEntries(target);
  // The short names copy the handlers of the image views, so they must come after the loop that
  // adds those; before it, the copies would be empty.
  mEntries["-resolution"] = mEntries["-render_size"];
  mEntries["-antialias"] = mEntries["-render_antialias"];
  mEntries["-output"] = mEntries["-render_output"];
  addSunEntries();
}

// Adds one family of tokens by joining the prefix with each suffix. For example "-anim_size 640
// 480" reaches the handler made from "-anim_" and "size" and sets mWidth to 640 and mHeight to 480
// of the animation options. Suffixes that make sense for one output are added for that output
// alone.
void COPTIO::addRenderingEntries(const Target& target) {
  const Target* t = &target;
  const std::string prefix = target.prefix;
  const bool sun = target.sunRecord;
  // Sun-study tokens belong to version 4.0 files and make the sun record.
  auto begin = [this, sun](bool makesRecord) {
    // Does nothing for the other outputs, so the shared handlers can call it without a test of
    // their own.
    if (!sun) return;
    expectVariant(2);
    if (makesRecord) sunRecord();
  };
  auto flag = [&](const char* suffix, void (CRenderingOpt::*setter)(bool)) {
    mEntries[prefix + suffix] = [this, t, begin, setter] {
      begin(true);
      (rendering(*t).*setter)(true);
    };
  };
  auto count = [&](const char* suffix, int CRenderingOpt::*field, void (CRenderingOpt::*setter)(int)) {
    mEntries[prefix + suffix] = [this, t, begin, field, setter] {
      begin(true);
      int value = readInt();
      CRenderingOpt& options = rendering(*t);
      // Panoramas go through the setters; the other targets have the field written directly.
      if (t->setters)
        (options.*setter)(value);
      else
        options.*field = value;
    };
  };

  // The sun study has no token of its own for raytracing or alpha, and its render_all token below
  // has a different prefix.
  if (!sun) flag("raytracing", &CRenderingOpt::setRaytracing);
  flag("shadows", &CRenderingOpt::setShadow);
  flag("transparency", &CRenderingOpt::setTransparency);
  if (!sun) flag("alpha", &CRenderingOpt::setAlpha);
  if (sun)
    mEntries["-heliodon_ss_render_all"] = [this] { sunRecord().rendering().setRenderAll(true); };
  else
    flag("render_all", &CRenderingOpt::setRenderAll);
  count("reflex", &CRenderingOpt::mNbReflection, &CRenderingOpt::setNbReflection);
  count("refrac", &CRenderingOpt::mNbRefraction, &CRenderingOpt::setNbRefraction);
  mEntries[prefix + "size"] = [this, t, begin] {
    begin(true);
    int width = readInt();
    int height = readInt();
    CRenderingOpt& options = rendering(*t);
    if (t->setters) {
      options.setWidth(width);
      options.setHeight(height);
    } else {
      options.mWidth = width;
      options.mHeight = height;
    }
  };
  mEntries[prefix + "antialias"] = [this, t, begin] {
    begin(true);
    rendering(*t).setAntialias(readInt());
  };
  // Only remembers the name; begin(false) checks the variant without making a sun record.
  mEntries[prefix + "output"] = [this, t, begin] {
    begin(false);
    mOutputFile[t->output] = readString();
  };
  mEntries[prefix + "output_folder"] = [this, t, begin] {
    begin(false);
    // An integer stands before the folder; it is read to reach the string and dropped.
    readInt();
    mOutputFolder[t->output] = readString();
  };
  mEntries[prefix + "output_type"] = [this, t, begin] {
    begin(true);
    int type = readInt();
    switch (t->output) {
      case kPanoramas: {
        // Translates the file's panorama types to those of the options: 0 to 5 stay, 6 becomes 7,
        // 7 becomes 6 and 8 becomes 9. The range check must match the table's nine entries, since
        // the type is the index.
        static const int kMapped[] = {0, 1, 2, 3, 4, 5, 7, 6, 9};
        if (type < 0 || type > 8) raiseError(kVrOutputType);
        rendering(*t).setOutputType(kMapped[type]);
        break;
      }
      case kAnimations:
        if (type < 0 || type > 8) raiseError(kAnimOutputType);
        rendering(*t).setOutputType(type);
        break;
      case kViewObjects:
        if (type < 0 || type > 13) raiseError(kViewObjectOutputType);
        // Stored in the view object options themselves, not in their rendering options as for the
        // other outputs.
        mScene->viewObjectOpt->setViewObjectOutputType(type);
        break;
      default: rendering(*t).setOutputType(type); break;
    }
  };
  mEntries[prefix + "compression"] = [this, t, begin] {
    begin(true);
    CCompressionOpt& packing = compression(*t);
    int codec = readInt();
    int quality = readInt();
    int depth = readInt();
    // Three values follow the token for every target but animations, which have three more:
    // temporal quality, frame rate and key frame rate. Reading a different number would leave the
    // rest to be taken for tokens.
    if (t->setters) {
      packing.setCodec(codec);
      packing.setSpacialQuality(quality);
      packing.setDepth(depth);
      return;
    }
    packing.mCodec = codec;
    packing.mSpacialQuality = quality;
    packing.mDepth = depth;
    if (t->output != kAnimations) return;
    packing.mTemporalQuality = readInt();
    packing.mFrameRate = readNumber();
    packing.mKeyFrameRate = readInt();
  };
  if (t->output == kPanoramas)
    mEntries[prefix + "resolution"] = [this, t] { rendering(*t).setPanoramaResolution(readInt()); };
  if (t->output == kAnimations)
    mEntries[prefix + "first_last"] = [this, t] {
      CRenderingOpt& options = rendering(*t);
      options.mRenderFirst = readInt();
      options.mRenderLast = readInt();
    };
  if (sun)
    mEntries[prefix + "fframe_rate"] = [this, begin] {
      begin(true);
      sunRecord().filmFrameRate = readNumber();
    };
}

// Adds the tokens that set one integer of the sun record, with the field given as a member
// pointer. They report a file that is not of variant 2 and make the record if needed.
void COPTIO::addSunEntries() {
  auto study = [this](const char* name, int COldHeliodonOpt::*field) {
    mEntries[name] = [this, field] {
      expectVariant(2);
      COldHeliodonOpt& record = sunRecord();
      record.*field = readInt();
    };
  };
  study("-helio_ss_freq_hr", &COldHeliodonOpt::xHours);
  study("-helio_ss_freq_min", &COldHeliodonOpt::xMinutes);
  study("-helio_ss_freq_day", &COldHeliodonOpt::xDays);
  study("-helio_ss_freq_mth", &COldHeliodonOpt::xMonths);
  study("-helio_ss_typ_freq_yr", &COldHeliodonOpt::yearlyFrequencyType);
  study("-helio_ss_typ_freq_day", &COldHeliodonOpt::dailyFrequencyType);
  mEntries["-helio_ss_in_year"] = [this] {
    expectVariant(2);
    sunRecord().yearly = true;
  };
  mEntries["-helio_ss_this_hr"] = [this] {
    expectVariant(2);
    sunRecord().oneImage = true;
  };
  // Both tokens set the same oneImage field.
  mEntries["-helio_ss_this_day"] = mEntries["-helio_ss_this_hr"];
  mEntries["-helio_ss_duree_img"] = [this] {
    expectVariant(2);
    COldHeliodonOpt& record = sunRecord();
    record.imageDuration = readInt();
    record.imageCount = readInt();
  };
  mEntries["-helio_ss_mth_period"] = [this] {
    expectVariant(2);
    COldHeliodonOpt& record = sunRecord();
    // Both months come before both days: "3 6 1 15" gives startMonth 3, endMonth 6, startDay 1 and
    // endDay 15.
    record.startMonth = readInt();
    record.endMonth = readInt();
    record.startDay = readInt();
    record.endDay = readInt();
  };
  mEntries["-helio_ss_hr_period"] = [this] {
    expectVariant(2);
    COldHeliodonOpt& record = sunRecord();
    record.startMinutes = readInt();
    record.endMinutes = readInt();
  };

  mEntries["-heliodon_h"] = [this] {
    // A token without values leaves the sun record alone and does not make one.
    if (mReader->isLineEnd()) return;
    COldHeliodonOpt& record = sunRecord();
    double sunshine = readNumber();
    // Written as a negated range so that a NaN is caught too. 1.7 becomes 1, while -0.2 and NaN
    // become 0, each with a report.
    if (!(sunshine >= 0 && sunshine <= 1)) {
      sunshine = sunshine > 1 ? 1.0 : 0.0;
      reportClipped(mScene->document, "setSunshine");
    }
    record.sunshine = sunshine;
    double north = readNumber();
    // Angles are clipped, not wrapped: 400 becomes 360, not 40.
    if (!(north >= 0 && north <= 360)) {
      north = north > 360 ? 360.0 : 0.0;
      reportClipped(mScene->document, "setNorthAngle");
    }
    record.northAngle = north;
    record.setDay(readInt());
    record.setMonth(readInt());
    record.setHour(readInt());
    record.setMinute(readInt());
  };
  mEntries["-heliodon_pt"] = [this] {
    if (mReader->isLineEnd()) return;
    COldHeliodonOpt& record = sunRecord();
    record.setLongitude(readInt());
    record.setLatitude(readInt());
    record.setTimeZone(readInt());
    record.setDaylight(readInt() != 0);
  };
  // The sun line of variant 1, a fixed sequence of values without names. The order of the reads is
  // the file's layout, so a read that is moved, added or left out shifts all values after it.
  mEntries["-heliodon_es"] = [this] {
    expectVariant(1);
    if (mReader->isLineEnd()) return;
    COldHeliodonOpt& record = sunRecord();
    record.olderLayout = true;
    record.active = readInt() != 0;
    // The first value went to active; the second to the sixth fill slots 0 to 4 and the seventh,
    // once checked, slot 5.
    for (int i = 0; i < 5; ++i) record.olderValues[i] = readInt();
    int seventh = readInt();
    if (seventh < 0) {
      seventh = 0;
      tell(mScene->document, kNegativeHeliodonValue);
    }
    record.olderValues[5] = seventh;
    double rate = readNumber();
    // Negative rates and NaN both become 0 with a report.
    if (!(rate >= 0)) {
      rate = 0;
      reportClipped(mScene->document, "setFilmFrameRate");
    }
    record.filmFrameRate = rate;
    int ninth = readInt();
    // The ninth value must be 6, 7 or 8; another one raises and ends the read.
    if (ninth < 6 || ninth > 8) raiseError(kReadError);
    record.olderAfterFrameRate[0] = ninth;
    record.olderAfterFrameRate[1] = readInt();
    std::string file = readString();
    CRenderingOpt& options = record.rendering();
    options.mOutputType = readInt();
    // The integer before the folder, dropped as in the output_folder tokens.
    readInt();
    std::string folder = readString();
    try {
      options.setURL(fileURL(outputPath(folder, file)).c_str());
    } catch (...) {
      tell(mScene->document, kNoUrl);
      return;
    }
    options.mWidth = readInt();
    options.mHeight = readInt();
    options.mAntialias = readInt();
    options.mNbReflection = readInt();
    options.mNbRefraction = readInt();
    options.mRaytracing = readInt() != 0;
    options.mShadow = readInt() != 0;
    options.mTransparency = readInt() != 0;
    options.mAlpha = readInt() != 0;
    CCompressionOpt& packing = record.compression();
    packing.mCodec = readInt();
    packing.mSpacialQuality = readInt();
    packing.mDepth = readInt();
    packing.mTemporalQuality = readInt();
    packing.mFrameRate = readNumber();
    packing.mKeyFrameRate = readInt();
  };
}

// The background type acts as a state that the tokens move along, so their order counts. Starting
// from type 1, "-backmapping", "-bg_map", "-metasphere" and "-metasphereangle 360" pass without a
// report: the first makes the type 3, which the next two expect, and the third makes it 4 for the
// last.
void COPTIO::addBackgroundEntries() {
  // The two helpers are captured by value in the handlers below, since these run after this method
  // has returned.
  auto background = [this] { return mScene->background; };
  auto color = [this] {
    COrvColor value{};
    mReader->readColor(&value);
    return value;
  };
  mEntries["-bg"] = [=] {
    expectBackground(1);
    // Read before the type changes, so a colour that raises leaves the background as it was.
    COrvColor value = color();
    background()->setType(0);
    background()->setColor(value);
  };
  mEntries["-backmapping"] = [=] {
    expectBackground(1);
    background()->setType(3);
  };
  mEntries["-bg_map"] = [=] {
    expectBackground(3);
    // Takes a file path and converts it, whereas "-bg_url" stores its text as it stands.
    background()->setURL(fileURL(readString()).c_str());
  };
  mEntries["-bgmap"] = mEntries["-bg_map"];
  mEntries["-bg_url"] = [=] {
    expectBackground(3);
    background()->setURL(readString().c_str());
  };
  mEntries["-metasphere"] = [=] {
    expectBackground(3);
    background()->setType(4);
  };
  mEntries["-metasphereangle"] = [=] {
    expectBackground(4);
    // Other angles are reported and not stored.
    if (readNumber() != 360.0) tell(mScene->document, kMetasphereAngle);
  };
  mEntries["-metasphereorigin"] = [=] {
    expectBackground(4);
    background()->setOriginObsolete(readNumber());
  };
  mEntries["-motif"] = [=] {
    expectBackground(3);
    background()->setType(5);
  };
  mEntries["-bgtop"] = [=] {
    expectBackground(1);
    COrvColor value = color();
    background()->setType(1);
    background()->setColor(value);
  };
  mEntries["-bgbot"] = [=] {
    expectBackground(1);
    background()->setSecondColor(color());
  };
  mEntries["-bgup"] = [=] {
    expectBackground(1);
    COrvVector up{};
    mReader->readVector(&up);
    background()->setUpDirection(up);
  };
  mEntries["-bgpow"] = [=] {
    expectBackground(1);
    double power = readNumber();
    background()->setLinePower(power);
    // A power of 9 keeps type 1, while 9.5 makes it type 2. The other tokens for colours and
    // direction expect type 1, so they are reported when they come after such a power.
    if (power > 9) background()->setType(2);
  };
  mEntries["-bglevel"] = [=] {
    // A level of older renderers; only 0 was ever meaningful.
    if (readNumber() != 0) tell(mScene->document, kBackgroundLevel);
  };
}

void COPTIO::addSceneEntries() {
  mEntries["-dbfile"] = [this] { *mScene->databasePath = readString(); };
  mEntries["-ambiant"] = [this] {
    COrvColor value{};
    mReader->readSignedColor(&value);
    mScene->ambient->setColor(value);
  };
  mEntries["-ambient"] = mEntries["-ambiant"];
  CAtmosphere* atmosphere = mScene->atmosphere;
  mEntries["-atm_on"] = [this, atmosphere] { atmosphere->setUsed(readInt() != 0); };
  mEntries["-atm_color"] = [this, atmosphere] {
    COrvColor value{};
    mReader->readColor(&value);
    atmosphere->setColor(value);
  };
  auto number = [this, atmosphere](const char* name, void (CAtmosphere::*setter)(double)) {
    mEntries[name] = [this, atmosphere, setter] { (atmosphere->*setter)(readNumber()); };
  };
  number("-atm_dens_high", &CAtmosphere::setHighDensity);
  number("-atm_dens_midle", &CAtmosphere::setMediumDensity);
  number("-atm_dens_middle", &CAtmosphere::setMediumDensity);
  number("-atm_dens_low", &CAtmosphere::setLowDensity);
  number("-atm_scale", &CAtmosphere::setScale);
  number("-atm_mini", &CAtmosphere::setDistanceMinimum);
  number("-atm_maxi", &CAtmosphere::setDistanceMaximum);
  number("-atm_noise", &CAtmosphere::setNoise);

  // The camera is committed after its record has been read, so a record that raises does not get
  // that far. The other entities below follow the same order.
  mEntries["-acam"] = [this] {
    TPendingEntity<CCamera, COrvCamera> camera(*mScene->cameras);
    CCameraIO(mReader, 2).read(*camera.get());
    camera.commit();
  };
  // A camera given as a plain run of values: name, position, target, two unused vectors, flags,
  // two unused integers, roll, focal and one unused number. The unused ones still have to be read
  // to reach those behind them.
  mEntries["-mpov"] = [this] {
    std::string name;
    mReader->readText(&name);
    COrvVector position{}, target{}, unused{};
    mReader->readVector(&position);
    mReader->readVector(&target);
    mReader->readVector(&unused);
    mReader->readVector(&unused);
    int flags = readInt();
    readInt();
    readInt();
    double roll = readNumber();
    double focal = readNumber();
    readNumber();
    // Created once all values are read, so a failure on the way leaves the collection untouched.
    TPendingEntity<CCamera, COrvCamera> camera(*mScene->cameras);
    camera->setName(name.c_str());
    camera->setPosition(position);
    camera->setTarget(target);
    camera->setViewFlags(flags);
    camera->setRoll(roll);
    camera->setFocal(focal);
    camera.commit();
  };
  // Paths, nodes and links go to the first animation and panorama; a
  // document whose client removed them gets a new one.
  mEntries["-anim"] = [this] {
    if (mScene->animations->count() == 0) mScene->animations->append();
    TPendingEntity<CAnimation, IOrvCameraPath> path(mScene->animations->item(0)->cameraPaths());
    // Paths, nodes and links depend on the file's variant; cameras and view objects are read with
    // a fixed 2.
    CAnimationIO(mReader, mVariant).read(*path.get());
    path.commit();
  };
  mEntries["-pano"] = [this] {
    if (mScene->panoramas->count() == 0) mScene->panoramas->append();
    TPendingEntity<CVRPanorama, IOrvPanoNode> node(mScene->panoramas->item(0)->nodes());
    CVRPanoramaIO(mReader, mVariant).read(*node.get());
    node.commit();
  };
  mEntries["-link"] = [this] {
    if (mScene->panoramas->count() == 0) mScene->panoramas->append();
    TPendingEntity<CVRPanoLink, COrvPanoLink> link(mScene->panoramas->item(0)->links());
    CVRPanoLinkIO(mReader, mVariant).read(*link.get());
    link.commit();
  };
  mEntries["-view_object"] = [this] {
    TPendingEntity<CViewObject, COrvViewObject> view(*mScene->viewObjects);
    CViewObjectIO(mReader, 2).read(*view.get());
    view.commit();
  };
}

} // namespace TdOrv
