#pragma once

#include <QCursor>
#include <QImage>

#include <optional>
#include <span>

namespace kw {
class Sound;
}

// The program's artwork, cursors and copy sound, one accessor per item of the resource store.
// Every accessor comes from the table below: add an item there and nowhere else.
//
// Pictures and the sound are kept in a slot of their own once found, so an accessor hands out
// the same object on every call; a missing item gives null and is looked for again next time.
// Cursors are looked up afresh on every call. Toolbar icons have their white drawn transparent.

// X(name, kind, number); kind is PICTURE, ICON (a toolbar picture, white transparent), CURSOR
// or SOUND.
#define KW_RESOURCE_TABLE(X)                                                                       \
    X(about, PICTURE, 168)                                                                         \
    X(apptitle, PICTURE, 169)                                                                      \
    X(qvstat, PICTURE, 170)                                                                        \
    X(equ_displacement_xi, PICTURE, 171)                                                           \
    X(equ_displacement_xf, PICTURE, 172)                                                           \
    X(equ_displacement_d, PICTURE, 173)                                                            \
    X(equ_average_velocity_xi, PICTURE, 174)                                                       \
    X(equ_average_velocity_xf, PICTURE, 175)                                                       \
    X(equ_average_velocity_t, PICTURE, 176)                                                        \
    X(equ_average_velocity_v, PICTURE, 177)                                                        \
    X(equ_average_acceleration_vi, PICTURE, 178)                                                   \
    X(equ_average_acceleration_vf, PICTURE, 179)                                                   \
    X(equ_average_acceleration_t, PICTURE, 180)                                                    \
    X(equ_average_acceleration_a, PICTURE, 181)                                                    \
    X(equ_uniform_acceleration1_vi, PICTURE, 182)                                                  \
    X(equ_uniform_acceleration1_vf, PICTURE, 183)                                                  \
    X(equ_uniform_acceleration1_t, PICTURE, 184)                                                   \
    X(equ_uniform_circular_motion_v, PICTURE, 185)                                                 \
    X(equ_uniform_circular_motion_r, PICTURE, 186)                                                 \
    X(equ_uniform_circular_motion_t, PICTURE, 187)                                                 \
    X(equ_centripetal_acceleration_v, PICTURE, 188)                                                \
    X(equ_centripetal_acceleration_r, PICTURE, 189)                                                \
    X(equ_centripetal_acceleration_a, PICTURE, 190)                                                \
    X(equ_centripetal_force_m, PICTURE, 191)                                                       \
    X(equ_centripetal_force_v, PICTURE, 192)                                                       \
    X(equ_centripetal_force_r, PICTURE, 193)                                                       \
    X(equ_centripetal_force_f, PICTURE, 194)                                                       \
    X(equ_impulse_f, PICTURE, 195)                                                                 \
    X(equ_impulse_t, PICTURE, 196)                                                                 \
    X(equ_impulse_i, PICTURE, 197)                                                                 \
    X(equ_linear_momentum_m, PICTURE, 198)                                                         \
    X(equ_linear_momentum_v, PICTURE, 199)                                                         \
    X(equ_linear_momentum_p, PICTURE, 200)                                                         \
    X(equ_impulse_momentum_m, PICTURE, 201)                                                        \
    X(equ_impulse_momentum_vi, PICTURE, 202)                                                       \
    X(equ_impulse_momentum_vf, PICTURE, 203)                                                       \
    X(equ_impulse_momentum_t, PICTURE, 204)                                                        \
    X(equ_impulse_momentum_f, PICTURE, 205)                                                        \
    X(equ_conservation_linear_momentum, PICTURE, 206)                                              \
    X(equ_newton1_f, PICTURE, 207)                                                                 \
    X(equ_newton2_m, PICTURE, 208)                                                                 \
    X(equ_newton2_a, PICTURE, 209)                                                                 \
    X(equ_newton2_f, PICTURE, 210)                                                                 \
    X(equ_newton3_f, PICTURE, 211)                                                                 \
    X(equ_universal_gravitation_m1, PICTURE, 212)                                                  \
    X(equ_universal_gravitation_m2, PICTURE, 213)                                                  \
    X(equ_universal_gravitation_r, PICTURE, 214)                                                   \
    X(equ_universal_gravitation_f, PICTURE, 215)                                                   \
    X(equ_weight_m, PICTURE, 216)                                                                  \
    X(equ_weight_w, PICTURE, 217)                                                                  \
    X(equ_apparent_weight_m, PICTURE, 218)                                                         \
    X(equ_apparent_weight_a, PICTURE, 219)                                                         \
    X(equ_apparent_weight_w, PICTURE, 220)                                                         \
    X(equ_no_specific_equation, PICTURE, 221)                                                      \
    X(equ_work_f, PICTURE, 222)                                                                    \
    X(equ_work_d, PICTURE, 223)                                                                    \
    X(equ_work_w, PICTURE, 224)                                                                    \
    X(equ_worktheta_f, PICTURE, 225)                                                               \
    X(equ_worktheta_d, PICTURE, 226)                                                               \
    X(equ_worktheta_theta, PICTURE, 227)                                                           \
    X(equ_worktheta_w, PICTURE, 228)                                                               \
    X(equ_kinetic_energy_m, PICTURE, 229)                                                          \
    X(equ_kinetic_energy_v, PICTURE, 230)                                                          \
    X(equ_kinetic_energy_ke, PICTURE, 231)                                                         \
    X(equ_workenergy_kei, PICTURE, 232)                                                            \
    X(equ_workenergy_kef, PICTURE, 233)                                                            \
    X(equ_workenergy_w, PICTURE, 234)                                                              \
    X(equ_gravitational_potential_energy_m, PICTURE, 235)                                          \
    X(equ_gravitational_potential_energy_h, PICTURE, 236)                                          \
    X(equ_gravitational_potential_energy_pe, PICTURE, 237)                                         \
    X(equ_average_powerwork_w, PICTURE, 238)                                                       \
    X(equ_average_powerwork_et, PICTURE, 239)                                                      \
    X(equ_average_powerwork_ap, PICTURE, 240)                                                      \
    X(equ_average_powerenergy_e, PICTURE, 241)                                                     \
    X(equ_average_powerenergy_et, PICTURE, 242)                                                    \
    X(equ_average_powerenergy_ap, PICTURE, 243)                                                    \
    X(equ_average_powervelocity_f, PICTURE, 244)                                                   \
    X(equ_average_powervelocity_v, PICTURE, 245)                                                   \
    X(equ_average_powervelocity_ap, PICTURE, 246)                                                  \
    X(equ_uniform_acceleration1_d, PICTURE, 247)                                                   \
    X(equ_uniform_acceleration2_vi, PICTURE, 248)                                                  \
    X(equ_uniform_acceleration2_a, PICTURE, 249)                                                   \
    X(equ_uniform_acceleration2_t, PICTURE, 250)                                                   \
    X(equ_uniform_acceleration2_d, PICTURE, 251)                                                   \
    X(equ_uniform_acceleration3_vf, PICTURE, 252)                                                  \
    X(equ_uniform_acceleration3_a, PICTURE, 253)                                                   \
    X(equ_uniform_acceleration3_t, PICTURE, 254)                                                   \
    X(equ_uniform_acceleration3_d, PICTURE, 255)                                                   \
    X(equ_uniform_acceleration4_vi, PICTURE, 256)                                                  \
    X(equ_uniform_acceleration4_a, PICTURE, 257)                                                   \
    X(equ_uniform_acceleration4_d, PICTURE, 258)                                                   \
    X(equ_uniform_acceleration4_vf, PICTURE, 259)                                                  \
    X(iconaxes, ICON, 260)                                                                         \
    X(iconbestfit, ICON, 261)                                                                      \
    X(iconcopy, ICON, 262)                                                                         \
    X(iconexportimagemac, ICON, 264)                                                               \
    X(icongrid, ICON, 266)                                                                         \
    X(iconprint, ICON, 268)                                                                        \
    X(iconzoomin, ICON, 270)                                                                       \
    X(iconzoomout, ICON, 271)                                                                      \
    X(viewcopy, SOUND, 168)                                                                        \
    X(handgrab, CURSOR, 168)                                                                       \
    X(handopen, CURSOR, 169)

namespace res {

enum class Kind { Picture, Icon, Cursor, Sound };

struct Item {
    const char* name;
    Kind kind;
    int number;
};

// The table above as data: one row per accessor, in table order.
std::span<const Item> table();

// Store kind of a row ("picture" for pictures and icons, "cursor", "sound").
const char* storeKindName(Kind kind);

#define KW_RES_DECLARE_PICTURE(name) const QImage* name();
#define KW_RES_DECLARE_ICON(name) const QImage* name();
#define KW_RES_DECLARE_CURSOR(name) std::optional<QCursor> name();
#define KW_RES_DECLARE_SOUND(name) kw::Sound* name();
#define KW_RES_DECLARE(name, kind, number) KW_RES_DECLARE_##kind(name)
KW_RESOURCE_TABLE(KW_RES_DECLARE)
#undef KW_RES_DECLARE
#undef KW_RES_DECLARE_PICTURE
#undef KW_RES_DECLARE_ICON
#undef KW_RES_DECLARE_CURSOR
#undef KW_RES_DECLARE_SOUND

// Whether the slot of table row `row` holds its picture or sound, that is whether the accessor
// has fetched it. Cursors have no slot: false.
bool slotFilled(std::size_t row);
// The plain-text form of an equation picture ("t = (-vi ± sqrt(vi² + 2 a d)) / a"), what a screen
// reader says for it; empty for other pictures. Read from the same table as the pictures' TeX.
QString equationTextGet(const char* name);
// The TeX an equation picture is rendered from ("t = \frac{\xF - \xI}{v}", with the subscripted
// symbols as the artwork generator's macros), empty for other pictures.
QString equationTexGet(const char* name);
// The name of a picture accessor ("equ_displacement_d"), null for anything else.
const char* pictureNameGet(const QImage* (*accessor)());
// The text a picture of the table carries with it (its equation's plain text), empty when none.
QString pictureTextGet(const QImage& picture);

// Empties every slot, so the next call of each accessor looks in the store again. The slots are
// emptied this way when the application object goes, since the sound belongs to its audio
// system; tests use it after pointing the store elsewhere.
void slotsClear();

} // namespace res
