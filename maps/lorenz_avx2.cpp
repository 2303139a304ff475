// The maps side by side with AVX2 and FMA, four points to a vector; chosen
// at run time (Avx2Fma) and built with -mavx2 -mfma for this file alone.
// Everything here has internal linkage but the entry points declared in
// maps/lorenz.h, so that no AVX2 code stands in for a function the rest of
// the program shares.
//
// Lorenz: the arithmetic of maps/lorenz_kern.h on vectors: the same bits as
// the portable path, lane by lane. Logistic and Van der Pol: a vector value
// is taken only where it is provably the long double evaluation's (see
// below); every other lane is computed by that evaluation itself.
#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "maps/abbildungen.h"
#include "maps/lorenz.h"

#define ZYKLOR_KERN_INLINE inline __attribute__((always_inline))

namespace {

#include "logistik_bereich.h"
#include "lorenz_bits.h"
#include "lorenz_tafeln.h"

// G vectors of four: the kernel's operations on all of them one after the
// other, so that the processor has G independent chains at hand. The first
// and the rest rather than an array: UBSan's pointer-overflow check on an
// array index takes the group's address, and clang then keeps every group in
// memory and copies it at each operation, which cost a sanitizer build (the
// fuzzer's) most of its time. The lanes' masks for the slow path are groups
// of doubles too.
template <int G>
struct VG {
    __m256d erster;
    VG<G - 1> rest;
};
template <>
struct VG<1> {
    __m256d erster;
};

template <int G>
ZYKLOR_KERN_INLINE VG<G> operator+(VG<G> a, VG<G> b) {
    a.erster = _mm256_add_pd(a.erster, b.erster);
    if constexpr (G > 1) a.rest = a.rest + b.rest;
    return a;
}
template <int G>
ZYKLOR_KERN_INLINE VG<G> operator-(VG<G> a, VG<G> b) {
    a.erster = _mm256_sub_pd(a.erster, b.erster);
    if constexpr (G > 1) a.rest = a.rest - b.rest;
    return a;
}
template <int G>
ZYKLOR_KERN_INLINE VG<G> operator*(VG<G> a, VG<G> b) {
    a.erster = _mm256_mul_pd(a.erster, b.erster);
    if constexpr (G > 1) a.rest = a.rest * b.rest;
    return a;
}
inline double Konst(double, double c) {
    return c;
}
template <int G>
ZYKLOR_KERN_INLINE VG<G> Konst(VG<G> a, double c) {
    a.erster = _mm256_set1_pd(c);
    if constexpr (G > 1) a.rest = Konst(a.rest, c);
    return a;
}
inline double MalMinusEins(double m, double r) {
    return __builtin_fma(m, r, -1.0);
}
template <int G>
ZYKLOR_KERN_INLINE VG<G> MalMinusEins(VG<G> m, VG<G> r) {
    m.erster = _mm256_fmsub_pd(m.erster, r.erster, _mm256_set1_pd(1.0));
    if constexpr (G > 1) m.rest = MalMinusEins(m.rest, r.rest);
    return m;
}
template <int G>
ZYKLOR_KERN_INLINE VG<G> Fehler(VG<G> a, VG<G> b, VG<G> p) {
    a.erster = _mm256_fmsub_pd(a.erster, b.erster, p.erster);
    if constexpr (G > 1) a.rest = Fehler(a.rest, b.rest, p.rest);
    return a;
}
inline double Fehler(double a, double b, double p) {
    return __builtin_fma(a, b, -p);
}

}  // namespace

namespace {

#include "lorenz_kern.h"
#include "lorenz_skalar.h"

// No vector constant at namespace scope: its initialiser would run AVX code
// at start-up, also on processors without it.
#define betrag_maske _mm256_set1_epi64x(0x7fffffffffffffff)

// Four vectors side by side: with the tables read by plain loads the chains'
// latency bounds two (four: 0.82 of the time of two, five no faster).
#ifndef ZYKLOR_LORENZ_GRUPPE
#define ZYKLOR_LORENZ_GRUPPE 4
#endif
constexpr int lorenz_gruppe = ZYKLOR_LORENZ_GRUPPE;

// The logarithm's r_i and -log2 r_i (hi, lo) of one i side by side, so that
// each lane reads them in one load of 32 bytes; made from the tables at
// compile time (no code runs at start-up).
struct alignas(32) LogEintrag {
    double r, h, l, frei;
};
struct LogTafel {
    LogEintrag e[257];
};
constexpr LogTafel LogTafelBauen() {
    LogTafel t{};
    for (int i = 0; i < 257; ++i) t.e[i] = {lorenz_r[i], lorenz_log2[i][0], lorenz_log2[i][1], 0.0};
    return t;
}
constexpr LogTafel log_tafel = LogTafelBauen();

// r_i, tab_h and tab_l of the four lanes' i: four loads and a transposition,
// cheaper here than the three gathers.
ZYKLOR_KERN_INLINE void LogLaden(__m256i index, __m256d& r, __m256d& h, __m256d& l) {
    alignas(32) int64_t ix[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(ix), index);
    const __m256d z0 = _mm256_load_pd(&log_tafel.e[ix[0]].r);
    const __m256d z1 = _mm256_load_pd(&log_tafel.e[ix[1]].r);
    const __m256d z2 = _mm256_load_pd(&log_tafel.e[ix[2]].r);
    const __m256d z3 = _mm256_load_pd(&log_tafel.e[ix[3]].r);
    // (r h | r h) and (l - | l -) of lanes 0, 2 and of lanes 1, 3.
    const __m256d rh02 = _mm256_permute2f128_pd(z0, z2, 0x20);
    const __m256d rh13 = _mm256_permute2f128_pd(z1, z3, 0x20);
    const __m256d l02 = _mm256_permute2f128_pd(z0, z2, 0x31);
    const __m256d l13 = _mm256_permute2f128_pd(z1, z3, 0x31);
    r = _mm256_unpacklo_pd(rh02, rh13);
    h = _mm256_unpackhi_pd(rh02, rh13);
    l = _mm256_unpacklo_pd(l02, l13);
}

// The pairs tafel[index] as their high and low parts: each lane's pair in one
// load of 16 bytes, the four put together by two unpacks. Two gathers cost
// more here (the tables are aligned to 64 bytes, so no pair crosses a cache
// line).
ZYKLOR_KERN_INLINE void PaareLaden(const double (&tafel)[256][2], __m256i index, __m256d& h,
                                   __m256d& l) {
    alignas(32) int64_t ix[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(ix), index);
    const __m256d gerade = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_load_pd(tafel[ix[0]])),
                                                _mm_load_pd(tafel[ix[2]]), 1);
    const __m256d ungerade = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_load_pd(tafel[ix[1]])),
                                                  _mm_load_pd(tafel[ix[3]]), 1);
    h = _mm256_unpacklo_pd(gerade, ungerade);
    l = _mm256_unpackhi_pd(gerade, ungerade);
}

// The bits of x taken apart and the logarithm's tables looked up; schlecht
// marks the lanes for the slow path (zeros, denormals, inf, NaN).
template <int G>
ZYKLOR_KERN_INLINE void Zerlegen(const __m256d* x, VG<G>& schlecht, VG<G>& e, VG<G>& m, VG<G>& r,
                                 VG<G>& tab_h, VG<G>& tab_l) {
    const __m256i u = _mm256_and_si256(_mm256_castpd_si256(*x), betrag_maske);
    const __m256i ex = _mm256_srli_epi64(u, 52);
    schlecht.erster =
        _mm256_castsi256_pd(_mm256_or_si256(_mm256_cmpeq_epi64(ex, _mm256_setzero_si256()),
                                            _mm256_cmpeq_epi64(ex, _mm256_set1_epi64x(0x7ff))));
    const __m256i mantisse = _mm256_and_si256(u, _mm256_set1_epi64x(0x000fffffffffffff));
    const __m256i i =
        _mm256_srli_epi64(_mm256_add_epi64(mantisse, _mm256_set1_epi64x(int64_t{1} << 43)), 44);
    m.erster =
        _mm256_castsi256_pd(_mm256_or_si256(mantisse, _mm256_set1_epi64x(0x3ff0000000000000)));
    // The exponent as a double: 2^52 + ex, less 2^52 + 1023.
    e.erster = _mm256_sub_pd(
        _mm256_castsi256_pd(_mm256_or_si256(ex, _mm256_set1_epi64x(0x4330000000000000))),
        _mm256_set1_pd(0x1p52 + 1023.0));
    LogLaden(i, r.erster, tab_h.erster, tab_l.erster);
    if constexpr (G > 1)
        Zerlegen<G - 1>(x + 1, schlecht.rest, e.rest, m.rest, r.rest, tab_h.rest, tab_l.rest);
}

// From 256 t roughly (frueh): N, the scale 2^(N div 256 + eb), the side of x
// and the exponent part's table entries; lanes out of range go to the slow path.
template <int G>
ZYKLOR_KERN_INLINE void Skalieren(const LorenzParameter& par, const __m256d* x, VG<G> frueh,
                                  VG<G>& schlecht, VG<G>& nd, VG<G>& skala, VG<G>& vz, VG<G>& eh,
                                  VG<G>& el) {
    const __m256d zu_gross =
        _mm256_cmp_pd(_mm256_and_pd(frueh.erster, _mm256_castsi256_pd(betrag_maske)),
                      _mm256_set1_pd(1100.0 * 256.0), _CMP_NLT_UQ);
    const __m256d k = _mm256_add_pd(frueh.erster, _mm256_set1_pd(magie));
    const __m256i n =
        _mm256_sub_epi64(_mm256_castpd_si256(k), _mm256_castpd_si256(_mm256_set1_pd(magie)));
    nd.erster = _mm256_sub_pd(k, _mm256_set1_pd(magie));
    // Biased exponent of 2^(N div 256 + eb); N + 2^28 > 0 where it counts.
    const __m256i biased = _mm256_add_epi64(
        _mm256_srli_epi64(_mm256_add_epi64(n, _mm256_set1_epi64x(int64_t{1} << 28)), 8),
        _mm256_set1_epi64x(int64_t{par.eb} + 1023 - (int64_t{1} << 20)));
    const __m256i schlecht_i = _mm256_or_si256(
        _mm256_or_si256(_mm256_castpd_si256(schlecht.erster), _mm256_castpd_si256(zu_gross)),
        _mm256_or_si256(_mm256_cmpgt_epi64(_mm256_set1_epi64x(1023 - 960), biased),
                        _mm256_cmpgt_epi64(biased, _mm256_set1_epi64x(1023 + 960))));
    schlecht.erster = _mm256_castsi256_pd(schlecht_i);
    const __m256i biased_sicher =
        _mm256_and_si256(_mm256_andnot_si256(schlecht_i, biased), _mm256_set1_epi64x(0x7ff));
    skala.erster = _mm256_castsi256_pd(_mm256_slli_epi64(biased_sicher, 52));
    const __m256i j = _mm256_and_si256(n, _mm256_set1_epi64x(255));
    vz.erster = _mm256_or_pd(_mm256_set1_pd(1.0), _mm256_and_pd(*x, _mm256_set1_pd(-0.0)));
    PaareLaden(lorenz_exp2, j, eh.erster, el.erster);
    if constexpr (G > 1)
        Skalieren<G - 1>(par, x + 1, frueh.rest, schlecht.rest, nd.rest, skala.rest, vz.rest,
                         eh.rest, el.rest);
}

// The rounding test: a lane whose every value within the error bound rounds
// alike takes the fast result, the others the slow path's.
template <int G>
ZYKLOR_KERN_INLINE void Runden(const LorenzParameter& par, __m256d* x, VG<G> yh, VG<G> yl,
                               VG<G> gross, VG<G> schlecht) {
    const __m256d betrag_maske_pd = _mm256_castsi256_pd(betrag_maske);
    const __m256d d = _mm256_add_pd(
        _mm256_mul_pd(_mm256_set1_pd(par.eps), _mm256_and_pd(gross.erster, betrag_maske_pd)),
        _mm256_mul_pd(_mm256_set1_pd(0x1p-104), _mm256_and_pd(yh.erster, betrag_maske_pd)));
    const __m256d r1 = _mm256_add_pd(yh.erster, _mm256_sub_pd(yl.erster, d));
    const __m256d r2 = _mm256_add_pd(yh.erster, _mm256_add_pd(yl.erster, d));
    const __m256d gut = _mm256_andnot_pd(
        schlecht.erster, _mm256_and_pd(_mm256_cmp_pd(r1, r2, _CMP_EQ_OQ),
                                       _mm256_cmp_pd(r1, _mm256_setzero_pd(), _CMP_NEQ_UQ)));
    const int maske = _mm256_movemask_pd(gut);
    if (maske != 0xf) {
        alignas(32) double aus[4], ein[4];
        _mm256_store_pd(aus, r1);
        _mm256_store_pd(ein, *x);
        for (int l = 0; l < 4; ++l)
            if (!(maske >> l & 1)) aus[l] = LorenzLangsam(par.a, par.b, ein[l]);
        *x = _mm256_load_pd(aus);
    } else {
        *x = r1;
    }
    if constexpr (G > 1) Runden<G - 1>(par, x + 1, yh.rest, yl.rest, gross.rest, schlecht.rest);
}

using Vektor = __m256d;
constexpr int32_t spuren = 4;
template <int G>
using Marken = VG<G>;
ZYKLOR_KERN_INLINE __m256d Laden(const double* p) {
    return _mm256_load_pd(p);
}
ZYKLOR_KERN_INLINE void Speichern(double* p, __m256d v) {
    _mm256_store_pd(p, v);
}

#include "lorenz_feld.h"

// The logistic map a x (1 - x) as the long double evaluation gives it:
// w = (a x)(1 - x) with each of the three operations rounded to 64 bits,
// then rounded to double. Each end of the interval around the exact value
// v that w cannot leave (logistik_bereich.h) is computed to about 2^-103 of
// v and rounded once, by an FMA: where both give the same double, that is
// w's. Denormals, values beyond 2^+-960 and zeros (but +0 for a > 0, see
// LogistikNachbessern) go to the long double evaluation itself.
// For 2^-800 <= |a| <= 2^900 (ABereich::mittel) x alone tells where that
// can be: with 2^-100 <= |x| < 2 and x != 1 (so |1 - x| >= 2^-53) the value
// lies between 2^-953 and 6 2^900 and none of the exact parts underflows;
// the test on x is ready at once, the one on the result only at the chain's
// end, and the branch to the one-by-one lanes waited for it (0.84 of the
// time). For a > 0 as well (ABereich::mittel_positiv, the orbits people
// look at) 2^-100 <= x < 2 is asked, by one comparison: x = 1 gives +0 both
// here (every part is +0) and in long double, (a 1)(1 - 1) = +0, and
// negative x go one by one (for a > 1 they fall below -2 within a few
// steps, where they would anyway; for a < 1 they creep towards -0 until
// they pass -2^-100, where they would too). For 1 + 1/16 <= a <= 3.99
// (ABereich::abseits_null) x >= 2^-11 is asked instead, and 1 - x is exact
// in long double: the narrower margin.
template <ABereich bereich>
inline __m256d Logistisch4(__m256d a, __m256d x, __m256d* gut_aus) {
    const __m256d eins = _mm256_set1_pd(1.0);
    const __m256d ph = _mm256_mul_pd(a, x);
    const __m256d pl = _mm256_fmsub_pd(a, x, ph);
    // 1 - x exactly as sh + sl; for |x| < 2 (else the lane goes one by one).
    const __m256d sh = _mm256_sub_pd(eins, x);
    const __m256d sl = _mm256_sub_pd(_mm256_sub_pd(eins, sh), x);
    const __m256d c = _mm256_set1_pd(LogistikSpanne(bereich));
    const __m256d q = _mm256_mul_pd(ph, sl);
    const __m256d r = _mm256_fmadd_pd(ph, sh, _mm256_fmadd_pd(_mm256_fmadd_pd(ph, c, pl), sh, q));
    const __m256d r2 = _mm256_fmadd_pd(ph, sh, _mm256_fmadd_pd(_mm256_fnmadd_pd(ph, c, pl), sh, q));
    const __m256d betrag_maske_pd = _mm256_castsi256_pd(betrag_maske);
    const __m256d x_betrag = _mm256_and_pd(x, betrag_maske_pd);
    const __m256d x_klein = _mm256_cmp_pd(x_betrag, _mm256_set1_pd(2.0), _CMP_LT_OQ);
    __m256d im_bereich;
    if constexpr (LogistikAPositiv(bereich)) {
        // Positive doubles are ordered as their bits: u <= x < 2 (u the
        // range's least x) is bits(x) - bits(u) below bits(2) - bits(u)
        // unsigned, which is the signed comparison with 2^63 taken off both
        // sides. Negative x, NaN and the infinities lie outside.
        constexpr double u = LogistikUnten(bereich);
        const int64_t unten = static_cast<int64_t>(Bits(u) + (uint64_t{1} << 63));
        const int64_t oben = static_cast<int64_t>(Bits(2.0) - Bits(u) + (uint64_t{1} << 63));
        const __m256i verschoben =
            _mm256_sub_epi64(_mm256_castpd_si256(x), _mm256_set1_epi64x(unten));
        im_bereich = _mm256_castsi256_pd(_mm256_cmpgt_epi64(_mm256_set1_epi64x(oben), verschoben));
    } else if constexpr (bereich == ABereich::mittel) {
        im_bereich = _mm256_and_pd(
            _mm256_and_pd(x_klein, _mm256_cmp_pd(x_betrag, _mm256_set1_pd(0x1p-100), _CMP_GE_OQ)),
            _mm256_cmp_pd(x, eins, _CMP_NEQ_OQ));
    } else {
        const __m256d betrag = _mm256_and_pd(r, betrag_maske_pd);
        im_bereich =
            _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(betrag, _mm256_set1_pd(0x1p-960), _CMP_GE_OQ),
                                        _mm256_cmp_pd(betrag, _mm256_set1_pd(0x1p960), _CMP_LE_OQ)),
                          x_klein);
    }
    *gut_aus = _mm256_and_pd(_mm256_cmp_pd(r, r2, _CMP_EQ_OQ), im_bereich);
    return r;
}

// Van der Pol: the two middle pieces 10x - 4 and 10x - 5 are exact in long
// double, so one FMA rounds them as it does; the outer ones (2 - x)/4 and
// (3 - x)/4 are exact there where 2 - x and 3 - x need at most 64 bits, which
// holds for 2^-9 <= |x| <= 2^60 and for x = 0. No branches: all four pieces,
// then the choice. x = 0.5 needs no case of its own: 10 * 0.5 - 5 is +0, the
// jump's value. The lanes the FMA cannot vouch for, |x| beyond 2^60 (NaN
// and the infinities among them) and 0 < |x| < 2^-9, lie on the outer
// pieces only, so the piece need not be asked.
inline __m256d VanDerPol4(__m256d x, __m256d* gut_aus) {
    const __m256d viertel = _mm256_set1_pd(-0.25);
    const __m256d zehn = _mm256_set1_pd(10.0);
    const __m256d links = _mm256_fmadd_pd(x, viertel, _mm256_set1_pd(0.5));
    const __m256d mitte1 = _mm256_fmsub_pd(x, zehn, _mm256_set1_pd(4.0));
    const __m256d mitte2 = _mm256_fmsub_pd(x, zehn, _mm256_set1_pd(5.0));
    const __m256d rechts = _mm256_fmadd_pd(x, viertel, _mm256_set1_pd(0.75));
    const __m256d c1 = _mm256_cmp_pd(x, _mm256_set1_pd(18.0 / 41.0), _CMP_LE_OQ);
    const __m256d c2 = _mm256_cmp_pd(x, _mm256_set1_pd(0.5), _CMP_LT_OQ);
    const __m256d c4 = _mm256_cmp_pd(x, _mm256_set1_pd(23.0 / 41.0), _CMP_LE_OQ);
    __m256d r = _mm256_blendv_pd(rechts, mitte2, c4);
    r = _mm256_blendv_pd(r, mitte1, c2);
    r = _mm256_blendv_pd(r, links, c1);
    const __m256d betrag = _mm256_and_pd(x, _mm256_castsi256_pd(betrag_maske));
    const __m256d klein_genug = _mm256_cmp_pd(betrag, _mm256_set1_pd(0x1p60), _CMP_LE_OQ);
    const __m256d zu_klein =
        _mm256_and_pd(_mm256_cmp_pd(betrag, _mm256_set1_pd(0x1p-9), _CMP_LT_OQ),
                      _mm256_cmp_pd(betrag, _mm256_setzero_pd(), _CMP_NEQ_OQ));
    *gut_aus = _mm256_andnot_pd(zu_klein, klein_genug);
    return r;
}

// The lanes the vector path cannot vouch for, one by one.
template <class F>
inline __m256d Nachbessern(__m256d r, __m256d x, __m256d gut, F einzeln) {
    const int maske = _mm256_movemask_pd(gut);
    if (maske == 0xf) return r;
    alignas(32) double aus[4], ein[4];
    _mm256_store_pd(aus, r);
    _mm256_store_pd(ein, x);
    for (int l = 0; l < 4; ++l)
        if (!(maske >> l & 1)) aus[l] = einzeln(ein[l]);
    return _mm256_load_pd(aus);
}

// The logistic vector's value where it vouches for every lane, else the
// long double evaluation's for the lanes it cannot vouch for, one by one,
// or all four by one call where it vouches for none. For a > 0 a lane at +0
// needs neither: a 0 (1 - 0) is +0 both in long double and here (every
// part is +0), and the graph's samples 0 and 1 end there (so do the orbits
// for a < 1/2; for 1/2 < a < 1 they end on the least subnormal).
template <ABereich bereich>
ZYKLOR_KERN_INLINE __m256d LogistikNachbessern(double a, __m256d r, __m256d x, __m256d gut) {
    int maske = _mm256_movemask_pd(gut);
    if (maske == 0xf) return r;
    if constexpr (LogistikAPositiv(bereich)) {
        const __m256i null = _mm256_cmpeq_epi64(_mm256_castpd_si256(x), _mm256_setzero_si256());
        maske |= _mm256_movemask_pd(_mm256_castsi256_pd(null));
        if (maske == 0xf) return r;
    }
    alignas(32) double aus[4], ein[4];
    _mm256_store_pd(aus, r);
    _mm256_store_pd(ein, x);
    LogistikSpurenNachholen(a, ein, aus, static_cast<unsigned>(maske), 4);
    return _mm256_load_pd(aus);
}

template <ABereich bereich>
void LogistischFeldAvx2T(double a, int32_t k, double* werte, int32_t anzahl) {
    const __m256d av = _mm256_set1_pd(a);
    Feld<8>(
        [av, a](__m256d* x, auto v) {
#pragma GCC unroll 16
            for (int g = 0; g < decltype(v)::value; ++g) {
                __m256d gut;
                const __m256d r = Logistisch4<bereich>(av, x[g], &gut);
                x[g] = LogistikNachbessern<bereich>(a, r, x[g], gut);
            }
        },
        k, werte, anzahl);
}

}  // namespace

double LorenzFma(const LorenzParameter& p, double x) {
    return LorenzSkalar(p, x);
}

double LorenzKetteFma(const LorenzParameter& p, int32_t k, double x) {
    for (int32_t s = 0; s < k; ++s) x = LorenzSkalar(p, x);
    return x;
}

void LorenzFeldAvx2(const LorenzParameter& p, int32_t k, double* werte, int32_t anzahl) {
    LorenzFeldVektor<lorenz_gruppe>(p, k, werte, anzahl);
}

void LogistischFeldAvx2(double a, int32_t k, double* werte, int32_t anzahl) {
    MitLogistikBereich(a, [&](auto bereich) {
        LogistischFeldAvx2T<decltype(bereich)::value>(a, k, werte, anzahl);
    });
}

void VanDerPolFeldAvx2(int32_t k, double* werte, int32_t anzahl) {
    Feld<8>(
        [](__m256d* x, auto v) {
            for (int g = 0; g < decltype(v)::value; ++g) {
                __m256d gut;
                const __m256d r = VanDerPol4(x[g], &gut);
                x[g] = Nachbessern(r, x[g], gut, [](double y) { return VanDerPolAbbildung(y); });
            }
        },
        k, werte, anzahl);
}
