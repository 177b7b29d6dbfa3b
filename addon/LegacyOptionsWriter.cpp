/*
 * Prints the scene records as the option lines of the legacy database, grouped under banners.
 * writeLegacyOptions writes the head with the database path and then calls one section writer for
 * each record whose present flag is set. Links have no check of their own and go out together with
 * the panoramas. The section writers read the scene without changing it and append to the same
 * LegacyText, so the order of the calls is the order in the output.
 */
#include "LegacyOptionsWriter.h"

#include <string>

namespace VEL {
namespace {

const char* const kRule = "####################################\n";

// title has to bring its own line break, as nothing is added between it and the closing rule.
void banner(LegacyText& out, const char* title) {
  out.text(kRule);
  out.text(title);
  out.text(kRule);
}

void vec(LegacyText& out, const LegacyVector& v) { out.vector(v.x, v.y, v.z); }
void rgb(LegacyText& out, const LegacyColor& c) { out.triple(c.r, c.g, c.b); }
// The returned string lives until the end of the full expression, so its c_str() may go straight
// into a printf call but must not be kept in a pointer variable.
std::string q(const char* text) { return LegacyText::quoted(text); }

void writeBackground(LegacyText& out, const LegacyBackground& bg) {
  banner(out, "###      BackGround Settings     ###\n");
  // A picture takes precedence over the colours, and metasphere over motif. These two are looked
  // at only together with a picture; without one they have no effect.
  if (bg.map) {
    out.text("# BackGround Map (2D Image):\n");
    out.text("-backmapping\n");
    out.printf("-bg_map \"%s\" \n", q(bg.mapPath).c_str());
    if (bg.metasphere) {
      out.text("# Vendresse MetaSpheric background (3D Image):\n");
      out.text("-metasphere\n");
      out.printf("-metasphereangle %f\n", bg.metasphereAngle);
      out.printf("-metasphereorigin %f\n", bg.metasphereOrigin);
    } else if (bg.motif) {
      out.text("# BackGround Pattern (Motif Image):\n");
      out.text("-motif\n");
    }
  } else if (bg.top.r == bg.bottom.r && bg.top.g == bg.bottom.g && bg.top.b == bg.bottom.b) {
    // Equal colours leave nothing to blend: with top and bottom both at 200 200 200, a single -bg
    // line replaces the up, power and level values.
    out.text("# Background color :\n");
    out.text("-bg ");
    rgb(out, bg.top);
    out.text("\n");
  } else {
    out.text("# Background Gradiant Colors :\n");
    out.text("-bgtop ");
    rgb(out, bg.top);
    out.text("\n");
    out.text("-bgbot ");
    rgb(out, bg.bottom);
    out.text("\n");
    out.printf("-bgup %f %f %f\n", bg.up.x, bg.up.y, bg.up.z);
    out.printf("-bgpow %f\n", bg.power);
    out.printf("-bglevel %f\n", bg.level);
  }
  out.text("\n");
}

void writeAmbient(LegacyText& out, const LegacyAmbient& ambient) {
  banner(out, "###         Ambiant Light        ###\n");
  // Negative numbers are normal here: LegacyHostScene::fill stores -63 for a channel without
  // ambient light.
  out.printf("-ambiant %d %d %d \n", ambient.values[0], ambient.values[1], ambient.values[2]);
  out.text("\n");
}

void writeFog(LegacyText& out, const LegacyFog& fog) {
  banner(out, "###          Fog Settings        ###\n");
  // The switch is a value within the section, while fog.present decides whether the section
  // appears. A fog that is present with on at 0 still writes its lines.
  out.printf("-atm_on %d\n", fog.on);
  out.text("-atm_color ");
  rgb(out, fog.color);
  out.text("\n");
  out.text("# Distance cue :\n");
  out.printf("-atm_mini %f\n", fog.minimum);
  out.printf("-atm_maxi %f\n", fog.maximum);
  out.text("# Density Variations :\n");
  out.printf("-atm_dens_high %f\n", fog.high);
  out.printf("-atm_dens_midle %f\n", fog.middle);
  out.printf("-atm_dens_low %f\n", fog.low);
  out.printf("-atm_scale %f\n", fog.scale);
  // The value is written only together with this flag, which LegacyHostScene::fillFog leaves
  // false.
  if (fog.noise) {
    out.text("# Fog Turbulency :\n");
    out.printf("-atm_noise %f\n", fog.noiseValue);
  }
  out.text("\n");
}

// The switches of an output, "-<prefix>raytracing" and so on, each when set.
void outputFlags(LegacyText& out, const char* prefix, const LegacyOutput& o) {
  if (o.raytracing) out.printf("-%sraytracing\n", prefix);
  if (o.shadows) out.printf("-%sshadows\n", prefix);
  if (o.transparency) out.printf("-%stransparency\n", prefix);
  if (o.alpha) out.printf("-%salpha\n", prefix);
}

// The output file, type, folder, size and quality lines that the VR, animation
// and view-object sections share, each behind its own prefix.
void outputSettings(LegacyText& out, const char* prefix, const LegacyOutput& o) {
  // prefix has to end with its underscore: "vr_" gives -vr_output and -vr_size.
  out.printf("-%soutput \"%s\"\n", prefix, q(o.file).c_str());
  out.printf("-%soutput_type %d\n", prefix, o.type);
  // %ld takes a long, whose size can differ from that of the stored integer, hence the casts here
  // and in the compression lines.
  out.printf("-%soutput_folder %ld \"%s\"\n", prefix, static_cast<long>(o.folderKind), q(o.folder).c_str());
  out.printf("-%ssize %d %d\n", prefix, o.width, o.height);
  out.printf("-%santialias %d\n", prefix, o.antialias);
  out.printf("-%sreflex %d\n", prefix, o.reflex);
  out.printf("-%srefrac %d\n", prefix, o.refrac);
  outputFlags(out, prefix, o);
}

void writeRenderOptions(LegacyText& out, const LegacyRenderOptions& r) {
  banner(out, "###        Preview Options       ###\n");
  if (r.previewRaytracing) out.text("-raytracing\n");
  if (r.previewShadows) out.text("-shadows\n");
  if (r.previewTransparency) out.text("-transparency\n");
  out.printf("-reflex %d\n", r.previewReflex);
  out.printf("-refrac %d\n", r.previewRefrac);
  out.text("\n");

  banner(out, "###     Rendering Parameters     ###\n");
  const LegacyOutput& render = r.render;
  // File, folder and compression are left out for a preview-only record; type, size and quality
  // still follow.
  if (!r.previewOnly) {
    out.printf("-render_output \"%s\"\n", q(render.file).c_str());
    out.printf("-render_output_folder %ld ", static_cast<long>(render.folderKind));
    out.printf("\"%s\"\n", q(render.folder).c_str());
    out.printf("-render_compression %ld %ld %d\n", static_cast<long>(render.codec), static_cast<long>(render.quality),
               render.depth);
  }
  out.printf("-render_output_type %d\n", render.type);
  out.printf("-render_size %d %d\n", render.width, render.height);
  out.printf("-render_antialias %d\n", render.antialias);
  out.printf("-render_reflex %d\n", render.reflex);
  out.printf("-render_refrac %d\n", render.refrac);
  outputFlags(out, "render_", render);
  out.text("\n");
  // A scene filled by LegacyHostScene::fill ends here, since fill sets previewOnly. That method
  // does not fill the helio and vrObject outputs used further down.
  if (r.previewOnly) return;

  banner(out, "###    VR Rendering Parameters   ###\n");
  const LegacyOutput& vr = r.vr;
  outputSettings(out, "vr_", vr);
  out.printf("-vr_compression %ld %ld %d\n", static_cast<long>(vr.codec), static_cast<long>(vr.quality), vr.depth);
  out.printf("-vr_resolution %d\n", r.vrResolution);
  out.text("\n");

  banner(out, "### Animation Rendering Settings ###\n");
  const LegacyOutput& anim = r.anim;
  outputSettings(out, "anim_", anim);
  // Carries three values more than the other compression lines: temporal quality, frame rate and
  // key frame rate. The frame rate is printed with two decimals, so 29.97 comes out as 29.97.
  out.printf("-anim_compression %ld %ld %d %ld %.2f %d\n", static_cast<long>(anim.codec),
             static_cast<long>(anim.quality), anim.depth, static_cast<long>(r.animTemporalQuality), r.animFrameRate,
             r.animKeyFrameRate);
  if (r.animAntiFlicker) out.text("-anim_anti_flicker\n");

  banner(out, "###  Heliodon Rendering Options  ###\n");
  const LegacyOutput& helio = r.helio;
  // The order differs from outputSettings, with the folder before the type and the switches at the
  // end of the section, so that helper cannot stand in for these lines.
  out.printf("-helio_ss_output \"%s\"\n", q(helio.file).c_str());
  out.printf("-helio_ss_output_folder %d \"%s\"\n", helio.folderKind, q(helio.folder).c_str());
  out.printf("-helio_ss_output_type %d\n", helio.type);
  out.printf("-helio_ss_size %d %d\n", helio.width, helio.height);
  out.printf("-helio_ss_antialias %d\n", helio.antialias);
  out.printf("-helio_ss_reflex %d\n", helio.reflex);
  out.printf("-helio_ss_refrac %d\n", helio.refrac);
  // Written whatever helio.shadows holds, unlike the alpha, raytracing and transparency switches
  // at the end of the section.
  out.text("-helio_ss_shadows\n");
  out.printf("-helio_ss_compression %d %d %d\n", helio.codec, helio.quality, helio.depth);
  out.printf("-helio_ss_fframe_rate %lf\n", r.helioFilmFrameRate);
  out.printf("-helio_ss_freq_hr %d\n", r.helioFreqHours);
  out.printf("-helio_ss_freq_min %d\n", r.helioFreqMinutes);
  out.printf("-helio_ss_freq_day %d\n", r.helioFreqDays);
  out.printf("-helio_ss_freq_mth %d\n", r.helioFreqMonths);
  out.printf("-helio_ss_typ_freq_yr %d\n", r.helioYearlyType);
  out.printf("-helio_ss_typ_freq_day %d\n", r.helioDailyType);
  out.printf("-helio_ss_duree_img %d %d\n", r.helioImageDuration, r.helioImageCount);
  // The four month values share one line and the two hour values the next, so a value left out
  // would shift those behind it.
  out.printf("-helio_ss_mth_period %d %d %d %d\n", r.helioMonthPeriod[0], r.helioMonthPeriod[1], r.helioMonthPeriod[2],
             r.helioMonthPeriod[3]);
  out.printf("-helio_ss_hr_period %d %d\n", r.helioHourPeriod[0], r.helioHourPeriod[1]);
  if (r.helioInYear) out.text("-helio_ss_in_year\n");
  if (r.helioThisDay) out.text("-helio_ss_this_day\n");
  if (r.helioThisHour) out.text("-helio_ss_this_hr\n");
  if (helio.alpha) out.text("-helio_ss_alpha\n");
  if (helio.raytracing) out.text("-helio_ss_raytracing\n");
  if (helio.transparency) out.text("-helio_ss_transparency\n");

  banner(out, "###     View Object Settings     ###\n");
  const LegacyOutput& vo = r.vrObject;
  outputSettings(out, "vrobj_", vo);
  out.printf("-vrobj_compression %ld %ld %d\n", static_cast<long>(vo.codec), static_cast<long>(vo.quality), vo.depth);
  out.text("\n");
}

void writeCameras(LegacyText& out, const LegacyCameras& cameras) {
  banner(out, "###       Vel*morine Cameras     ###\n");
  for (const LegacyCamera& c : cameras.entries) {
    out.printf("-acam \"%s\" ", q(c.name).c_str());
    vec(out, c.position);
    vec(out, c.target);
    vec(out, c.up);
    // A fixed zero vector holds the place between up and third, which keeps the values behind it
    // in their positions.
    out.vector(0, 0, 0);
    vec(out, c.third);
    out.printf("%d %d %f %f %f ", c.kind, c.integer, c.real1, c.roll, c.focal);
    // With %f the value 1e30 would come out as 31 digits before the point; %e gives 1.000000e+30.
    // The comparison is exact, so only a value equal to this very literal takes that form.
    if (c.real2 == 1e30) out.printf("%e\n", c.real2);
    else out.printf("%f\n", c.real2);
  }
  out.text("\n");
}

void writeViewObjects(LegacyText& out, const LegacyViewObjects& objects) {
  out.text("\n");
  banner(out, "###         View Objects         ###\n");
  for (const LegacyViewObject& v : objects.entries) {
    out.printf("-view_object \"%s\" ", q(v.name).c_str());
    // The format holds 15 conversions for 15 arguments of mixed integer and real types. A field
    // added or moved has to change in both, or printf reads the wrong type.
    out.printf("%d %f %f %f %f %f %d %d %d %d %d %d %f %f %d \n", v.flags, v.center.x, v.center.y, v.center.z,
               v.radius, v.focal, v.horizontalAngle, v.verticalAngle, v.horizontalStep, v.verticalStep,
               v.horizontalShift, v.verticalShift, v.real1, v.real2, v.originAngle);
  }
  out.text("\n");
}

void writePanoramas(LegacyText& out, const LegacyPanoramas& panoramas, const LegacyLinks& links) {
  banner(out, "###  Virtual Reality Panoramas   ###\n");
  for (const LegacyPanorama& p : panoramas.entries) {
    out.printf("-pano \"%s\" ", q(p.name).c_str());
    vec(out, p.position);
    vec(out, p.direction);
    out.printf("%d %f %f %f %d\n", p.flags, p.real1, p.real2, p.real3, p.links);
  }
  out.text("\n");
  banner(out, "###     Virtual Reality Links    ###\n");
  // source and target are positions in the panorama list counted from 0, so the panoramas above
  // must go out in stored order with none left out.
  for (const LegacyLink& l : links.entries) {
    out.printf("-link %d %d %d ", l.integer, l.source, l.target);
    vec(out, l.vector1);
    vec(out, l.vector2);
    out.text(l.flag1 ? "Y " : "N ");
    out.text(l.flag2 ? "Y " : "N ");
    out.printf("%f %f %f %f ", l.reals[0], l.reals[1], l.reals[2], l.reals[3]);
    // The points follow as bare x and y pairs without a count, first the whole of outline1 and
    // then outline2, so their number is fixed by the record's type.
    for (const auto& point : l.outline1) out.printf("%f %f ", point[0], point[1]);
    for (const auto& point : l.outline2) out.printf("%f %f ", point[0], point[1]);
    out.text("\n");
  }
  out.text("\n");
}

void writeAnimations(LegacyText& out, const LegacyAnimations& animations) {
  out.text("\n");
  banner(out, "###           Animation          ###\n");
  for (const LegacyAnimation& a : animations.entries) {
    out.printf("-anim \"%s\" ", q(a.name).c_str());
    out.printf("%d %f %d %d %f ", a.integer, a.real1, a.byte1, a.byte2, a.real2);
    // pointCount is printed as stored, while the loop below writes as many vectors as points
    // holds. Whoever fills the record has to keep the two equal.
    out.printf("%d %d ", a.pathInteger, a.pointCount);
    for (const LegacyVector& p : a.points) vec(out, p);
    // This count comes from the vector itself, so it matches the keys that follow. Each key gives
    // twelve values and then its target.
    out.printf("%d ", static_cast<Int32>(a.keys.size()));
    for (const LegacyCameraKey& k : a.keys) {
      out.printf("%f %f %d %d %d %f %f %f %d %f %d %f ", k.pitch, k.focal, k.keyType, k.fadingDuration,
                 k.fadingImages, k.horizontalAngle, k.verticalAngle, k.anticipation, k.bezierSection, k.bezierT,
                 k.bezierTransition, k.bezierTransitionT);
      vec(out, k.target);
    }
    out.text("\n");
  }
  out.text("\n");
}

// The tokens "-heliodon_h" and "-heliodon_pt", each extended value by value.
void writeHeliodon(LegacyText& out, const LegacyHeliodon& h) {
  out.text("\n####################################\n### Heliodon Rendering Settings  ###\n"
           "####################################\n");
  out.printf("%s %f", "-heliodon_h", static_cast<double>(h.on));
  out.printf(" %f", static_cast<double>(h.north));
  // The day goes out before the month: day 21 of month 6 gives 21 6.
  out.printf(" %d", h.day);
  out.printf(" %d", h.month);
  out.printf(" %d", h.hour);
  out.printf(" %d\n", h.minute);
  out.text("\n-heliodon_pt");
  // These four are whole numbers, and all of them are 0 when LegacyHostScene::fillHeliodon could
  // not resolve the place code.
  out.printf(" %d", h.longitude);
  out.printf(" %d", h.latitude);
  out.printf(" %d", h.timeZone);
  out.printf(" %d\n", h.daylight);
}

} // namespace

void writeLegacyOptions(LegacyText& out, const LegacyScene& scene, Int32 format, const char* databaseName) {
  std::string name = LegacyText::quoted(databaseName);
  // format is a small code here, not the 30, 35 or 40 that writeLegacyLights takes. Code 3 adds
  // the version line, and codes from 2 on allow the heliodon section at the end; a 35 passed by
  // mistake would get the heliodon section but no version line.
  if (format == 3) out.printf("#ArchiCAD Vel*morine extension output\nopt db version 4 0\n-dbfile   \"%s\"\n", name.c_str());
  else out.printf("#ArchiCAD Vel*morine extension output\n-dbfile   \"%s\"\n", name.c_str());
  if (scene.background.present) writeBackground(out, scene.background);
  if (scene.ambient.present) writeAmbient(out, scene.ambient);
  if (scene.fog.present) writeFog(out, scene.fog);
  if (scene.render.present) writeRenderOptions(out, scene.render);
  if (scene.cameras.present) writeCameras(out, scene.cameras);
  if (scene.viewObjects.present) writeViewObjects(out, scene.viewObjects);
  if (scene.panoramas.present) writePanoramas(out, scene.panoramas, scene.links);
  if (scene.animations.present) writeAnimations(out, scene.animations);
  if (format >= 2 && scene.heliodon.present) writeHeliodon(out, scene.heliodon);
}

} // namespace VEL
