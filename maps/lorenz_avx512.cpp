// The Lorenz, logistic and Van der Pol maps side by side with AVX-512 (F and DQ), eight
// points to a vector; chosen at run time (Avx512) and built with -mavx512f
// -mavx512dq -mfma for this file alone. As in maps/lorenz_avx2.cpp, every
// name here has internal linkage but the entry points of maps/lorenz.h, and
// the arithmetic is that of maps/lorenz_kern.h: the same bits as the
// portable path, lane by lane. The lanes' choices are mask registers.
#include <immintrin.h>

#include <cstddef>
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

// G vectors of eight, one chain each, for the processor to overlap.
template <int G>
struct VG {
    __m512d erster;
    VG<G - 1> rest;
};
template <>
struct VG<1> {
    __m512d erster;
};
// The lanes for the slow path, a mask per vector.
template <int G>
struct MG {
    __mmask8 erster;
    MG<G - 1> rest;
};
template <>
struct MG<1> {
    __mmask8 erster;
};

template <int G>
ZYKLOR_KERN_INLINE VG<G> operator+(VG<G> a, VG<G> b) {
    a.erster = _mm512_add_pd(a.erster, b.erster);
    if constexpr (G > 1) a.rest = a.rest + b.rest;
    return a;
}
template <int G>
ZYKLOR_KERN_INLINE VG<G> operator-(VG<G> a, VG<G> b) {
    a.erster = _mm512_sub_pd(a.erster, b.erster);
    if constexpr (G > 1) a.rest = a.rest - b.rest;
    return a;
}
template <int G>
ZYKLOR_KERN_INLINE VG<G> operator*(VG<G> a, VG<G> b) {
    a.erster = _mm512_mul_pd(a.erster, b.erster);
    if constexpr (G > 1) a.rest = a.rest * b.rest;
    return a;
}
template <int G>
ZYKLOR_KERN_INLINE VG<G> Konst(VG<G> a, double c) {
    a.erster = _mm512_set1_pd(c);
    if constexpr (G > 1) a.rest = Konst(a.rest, c);
    return a;
}
template <int G>
ZYKLOR_KERN_INLINE VG<G> MalMinusEins(VG<G> m, VG<G> r) {
    m.erster = _mm512_fmsub_pd(m.erster, r.erster, _mm512_set1_pd(1.0));
    if constexpr (G > 1) m.rest = MalMinusEins(m.rest, r.rest);
    return m;
}
template <int G>
ZYKLOR_KERN_INLINE VG<G> Fehler(VG<G> a, VG<G> b, VG<G> p) {
    a.erster = _mm512_fmsub_pd(a.erster, b.erster, p.erster);
    if constexpr (G > 1) a.rest = Fehler(a.rest, b.rest, p.rest);
    return a;
}

#include "lorenz_kern.h"

// Four vectors side by side: with no gather left in the kernel the chains'
// latency bounds two (four: 0.88 of the time of two, five and more no
// faster).
constexpr int lorenz_gruppe = 4;

ZYKLOR_KERN_INLINE __m512i Ganz(int64_t v) {
    return _mm512_set1_epi64(v);
}

// lorenz_r[i] = 1/(1 + i/256) rounded to a multiple of 2^-9, computed rather
// than gathered: each of the kernel's five gathers of eight lanes took some
// 4.5 % of its time here, these five operations far less.
// y0 = rcp14(d) errs by less than 2^-14 relative (any processor's rcp14),
// one Newton step brings that below 2^-28 + 2^-52, and 1/d lies at least
// 2^-19 from every midpoint between two multiples of 2^-9 (2^18 is no odd
// multiple of 256 + i), so the rounding gives lorenz_r[i] exactly
// (tests/maps/test_vektorwege.cpp, RTafelJedesI, checks all 257).
ZYKLOR_KERN_INLINE __m512d RTafel(__m512i i) {
    // d = 1 + i/256 from its bits; i = 256 carries into the exponent: 2.
    const __m512d d =
        _mm512_castsi512_pd(_mm512_add_epi64(_mm512_slli_epi64(i, 44), Ganz(0x3ff0000000000000)));
    const __m512d y0 = _mm512_rcp14_pd(d);
    const __m512d y1 = _mm512_fmadd_pd(y0, _mm512_fnmadd_pd(d, y0, _mm512_set1_pd(1.0)), y0);
    return _mm512_roundscale_pd(y1, (9 << 4) | _MM_FROUND_TO_NEAREST_INT);
}

// The pairs tafel[index] as their high and low parts: each lane's pair in one
// load of 16 bytes, the eight put together by two permutations. Two gathers
// of eight lanes cost more here (the tables are aligned to 64 bytes, so no
// pair crosses a cache line).
template <size_t N>
ZYKLOR_KERN_INLINE void PaareLaden(const double (&tafel)[N][2], __m512i index, __m512d& h,
                                   __m512d& l) {
    alignas(64) int64_t ix[8];
    _mm512_store_si512(ix, index);
    __m512d vorn = _mm512_castpd128_pd512(_mm_load_pd(tafel[ix[0]]));
    vorn = _mm512_insertf64x2(vorn, _mm_load_pd(tafel[ix[1]]), 1);
    vorn = _mm512_insertf64x2(vorn, _mm_load_pd(tafel[ix[2]]), 2);
    vorn = _mm512_insertf64x2(vorn, _mm_load_pd(tafel[ix[3]]), 3);
    __m512d hinten = _mm512_castpd128_pd512(_mm_load_pd(tafel[ix[4]]));
    hinten = _mm512_insertf64x2(hinten, _mm_load_pd(tafel[ix[5]]), 1);
    hinten = _mm512_insertf64x2(hinten, _mm_load_pd(tafel[ix[6]]), 2);
    hinten = _mm512_insertf64x2(hinten, _mm_load_pd(tafel[ix[7]]), 3);
    h = _mm512_permutex2var_pd(vorn, _mm512_set_epi64(14, 12, 10, 8, 6, 4, 2, 0), hinten);
    l = _mm512_permutex2var_pd(vorn, _mm512_set_epi64(15, 13, 11, 9, 7, 5, 3, 1), hinten);
}

// The bits of x taken apart and the logarithm's tables looked up; schlecht
// marks zeros, denormals, inf and NaN.
template <int G>
ZYKLOR_KERN_INLINE void Zerlegen(const __m512d* x, MG<G>& schlecht, VG<G>& e, VG<G>& m, VG<G>& r,
                                 VG<G>& tab_h, VG<G>& tab_l) {
    const __m512i u = _mm512_and_si512(_mm512_castpd_si512(*x), Ganz(0x7fffffffffffffff));
    const __m512i ex = _mm512_srli_epi64(u, 52);
    schlecht.erster = static_cast<__mmask8>(_mm512_cmpeq_epi64_mask(ex, _mm512_setzero_si512()) |
                                            _mm512_cmpeq_epi64_mask(ex, Ganz(0x7ff)));
    const __m512i mantisse = _mm512_and_si512(u, Ganz(0x000fffffffffffff));
    const __m512i i = _mm512_srli_epi64(_mm512_add_epi64(mantisse, Ganz(int64_t{1} << 43)), 44);
    m.erster = _mm512_castsi512_pd(_mm512_or_si512(mantisse, Ganz(0x3ff0000000000000)));
    // The exponent as a double: 2^52 + ex, less 2^52 + 1023.
    e.erster = _mm512_sub_pd(_mm512_castsi512_pd(_mm512_or_si512(ex, Ganz(0x4330000000000000))),
                             _mm512_set1_pd(0x1p52 + 1023.0));
    r.erster = RTafel(i);
    PaareLaden(lorenz_log2, i, tab_h.erster, tab_l.erster);
    if constexpr (G > 1)
        Zerlegen<G - 1>(x + 1, schlecht.rest, e.rest, m.rest, r.rest, tab_h.rest, tab_l.rest);
}

// From 256 t roughly (frueh): N, the scale 2^(N div 256 + eb), the side of x
// and the exponent part's table entries; lanes out of range go slow.
template <int G>
ZYKLOR_KERN_INLINE void Skalieren(const LorenzParameter& par, const __m512d* x, VG<G> frueh,
                                  MG<G>& schlecht, VG<G>& nd, VG<G>& skala, VG<G>& vz, VG<G>& eh,
                                  VG<G>& el) {
    const __mmask8 zu_gross = _mm512_cmp_pd_mask(_mm512_abs_pd(frueh.erster),
                                                 _mm512_set1_pd(1100.0 * 256.0), _CMP_NLT_UQ);
    const __m512d k = _mm512_add_pd(frueh.erster, _mm512_set1_pd(magie));
    const __m512i n =
        _mm512_sub_epi64(_mm512_castpd_si512(k), _mm512_castpd_si512(_mm512_set1_pd(magie)));
    nd.erster = _mm512_sub_pd(k, _mm512_set1_pd(magie));
    // Biased exponent of 2^(N div 256 + eb); N + 2^28 > 0 where it counts.
    const __m512i biased =
        _mm512_add_epi64(_mm512_srli_epi64(_mm512_add_epi64(n, Ganz(int64_t{1} << 28)), 8),
                         Ganz(int64_t{par.eb} + 1023 - (int64_t{1} << 20)));
    schlecht.erster = static_cast<__mmask8>(schlecht.erster | zu_gross |
                                            _mm512_cmpgt_epi64_mask(Ganz(1023 - 960), biased) |
                                            _mm512_cmpgt_epi64_mask(biased, Ganz(1023 + 960)));
    const __m512i biased_sicher =
        _mm512_maskz_and_epi64(static_cast<__mmask8>(~schlecht.erster), biased, Ganz(0x7ff));
    skala.erster = _mm512_castsi512_pd(_mm512_slli_epi64(biased_sicher, 52));
    const __m512i j = _mm512_and_si512(n, Ganz(255));
    vz.erster = _mm512_castsi512_pd(
        _mm512_or_si512(_mm512_castpd_si512(_mm512_set1_pd(1.0)),
                        _mm512_and_si512(_mm512_castpd_si512(*x),
                                         Ganz(static_cast<int64_t>(0x8000000000000000u)))));
    PaareLaden(lorenz_exp2, j, eh.erster, el.erster);
    if constexpr (G > 1)
        Skalieren<G - 1>(par, x + 1, frueh.rest, schlecht.rest, nd.rest, skala.rest, vz.rest,
                         eh.rest, el.rest);
}

// The rounding test; the lanes that fail it and the marked ones take the
// slow path's value.
template <int G>
ZYKLOR_KERN_INLINE void Runden(const LorenzParameter& par, __m512d* x, VG<G> yh, VG<G> yl,
                               VG<G> gross, MG<G> schlecht) {
    const __m512d d =
        _mm512_add_pd(_mm512_mul_pd(_mm512_set1_pd(par.eps), _mm512_abs_pd(gross.erster)),
                      _mm512_mul_pd(_mm512_set1_pd(0x1p-104), _mm512_abs_pd(yh.erster)));
    const __m512d r1 = _mm512_add_pd(yh.erster, _mm512_sub_pd(yl.erster, d));
    const __m512d r2 = _mm512_add_pd(yh.erster, _mm512_add_pd(yl.erster, d));
    const __mmask8 gut = static_cast<__mmask8>(
        static_cast<__mmask8>(~schlecht.erster) & _mm512_cmp_pd_mask(r1, r2, _CMP_EQ_OQ) &
        _mm512_cmp_pd_mask(r1, _mm512_setzero_pd(), _CMP_NEQ_UQ));
    if (gut != 0xff) {
        alignas(64) double aus[8], ein[8];
        _mm512_store_pd(aus, r1);
        _mm512_store_pd(ein, *x);
        for (int l = 0; l < 8; ++l)
            if (!(gut >> l & 1)) aus[l] = LorenzLangsam(par.a, par.b, ein[l]);
        *x = _mm512_load_pd(aus);
    } else {
        *x = r1;
    }
    if constexpr (G > 1) Runden<G - 1>(par, x + 1, yh.rest, yl.rest, gross.rest, schlecht.rest);
}

using Vektor = __m512d;
constexpr int32_t spuren = 8;
template <int G>
using Marken = MG<G>;
ZYKLOR_KERN_INLINE __m512d Laden(const double* p) {
    return _mm512_load_pd(p);
}
ZYKLOR_KERN_INLINE void Speichern(double* p, __m512d v) {
    _mm512_store_pd(p, v);
}

#include "lorenz_feld.h"

// The logistic map as the long double evaluation gives it, as in
// maps/lorenz_avx2.cpp (Logistisch4): both ends of the interval around the
// exact a x (1 - x) that w cannot leave, each rounded once (logistik_bereich.h);
// where they give the same double, that is the extended evaluation's; other
// lanes are left to it. x alone tells which lanes those are where a allows
// it (ABereich), as there.
template <ABereich bereich>
ZYKLOR_KERN_INLINE __m512d Logistisch8(__m512d a, __m512d x, __mmask8* gut_aus) {
    const __m512d eins = _mm512_set1_pd(1.0);
    const __m512d ph = _mm512_mul_pd(a, x);
    const __m512d pl = _mm512_fmsub_pd(a, x, ph);
    const __m512d sh = _mm512_sub_pd(eins, x);
    const __m512d sl = _mm512_sub_pd(_mm512_sub_pd(eins, sh), x);
    const __m512d c = _mm512_set1_pd(LogistikSpanne(bereich));
    const __m512d q = _mm512_mul_pd(ph, sl);
    const __m512d r = _mm512_fmadd_pd(ph, sh, _mm512_fmadd_pd(_mm512_fmadd_pd(ph, c, pl), sh, q));
    const __m512d r2 = _mm512_fmadd_pd(ph, sh, _mm512_fmadd_pd(_mm512_fnmadd_pd(ph, c, pl), sh, q));
    const __m512d x_betrag = _mm512_abs_pd(x);
    const __mmask8 x_klein = _mm512_cmp_pd_mask(x_betrag, _mm512_set1_pd(2.0), _CMP_LT_OQ);
    __mmask8 im_bereich;
    if constexpr (LogistikAPositiv(bereich)) {
        im_bereich = static_cast<__mmask8>(
            _mm512_cmp_pd_mask(x, _mm512_set1_pd(2.0), _CMP_LT_OQ) &
            _mm512_cmp_pd_mask(x, _mm512_set1_pd(LogistikUnten(bereich)), _CMP_GE_OQ));
    } else if constexpr (bereich == ABereich::mittel) {
        im_bereich = static_cast<__mmask8>(
            x_klein & _mm512_cmp_pd_mask(x_betrag, _mm512_set1_pd(0x1p-100), _CMP_GE_OQ) &
            _mm512_cmp_pd_mask(x, eins, _CMP_NEQ_OQ));
    } else {
        const __m512d betrag = _mm512_abs_pd(r);
        im_bereich = static_cast<__mmask8>(
            _mm512_cmp_pd_mask(betrag, _mm512_set1_pd(0x1p-960), _CMP_GE_OQ) &
            _mm512_cmp_pd_mask(betrag, _mm512_set1_pd(0x1p960), _CMP_LE_OQ) & x_klein);
    }
    *gut_aus = static_cast<__mmask8>(_mm512_cmp_pd_mask(r, r2, _CMP_EQ_OQ) & im_bereich);
    return r;
}

// Van der Pol as the long double evaluation gives it, as in
// maps/lorenz_avx2.cpp (VanDerPol4): each piece one FMA, which rounds once
// as the long double code does where its value is exact in 64 bits - the
// middle pieces always, the outer ones for 2^-9 <= |x| <= 2^60 and x = 0.
// x = 0.5 needs no case of its own: 10 * 0.5 - 5 is +0, the jump's value.
// The lanes the FMA cannot vouch for: |x| beyond 2^60 (NaN, infinities
// among them) or 0 < |x| < 2^-9, both only on the outer pieces.
ZYKLOR_KERN_INLINE __m512d VanDerPol8(__m512d x, __mmask8* gut_aus) {
    const __m512d viertel = _mm512_set1_pd(-0.25);
    const __m512d zehn = _mm512_set1_pd(10.0);
    const __m512d links = _mm512_fmadd_pd(x, viertel, _mm512_set1_pd(0.5));
    const __m512d mitte1 = _mm512_fmsub_pd(x, zehn, _mm512_set1_pd(4.0));
    const __m512d mitte2 = _mm512_fmsub_pd(x, zehn, _mm512_set1_pd(5.0));
    const __m512d rechts = _mm512_fmadd_pd(x, viertel, _mm512_set1_pd(0.75));
    const __mmask8 c1 = _mm512_cmp_pd_mask(x, _mm512_set1_pd(18.0 / 41.0), _CMP_LE_OQ);
    const __mmask8 c2 = _mm512_cmp_pd_mask(x, _mm512_set1_pd(0.5), _CMP_LT_OQ);
    const __mmask8 c4 = _mm512_cmp_pd_mask(x, _mm512_set1_pd(23.0 / 41.0), _CMP_LE_OQ);
    __m512d r = _mm512_mask_mov_pd(rechts, c4, mitte2);
    r = _mm512_mask_mov_pd(r, c2, mitte1);
    r = _mm512_mask_mov_pd(r, c1, links);
    const __m512d betrag = _mm512_abs_pd(x);
    const __mmask8 zu_gross = _mm512_cmp_pd_mask(betrag, _mm512_set1_pd(0x1p60), _CMP_NLE_UQ);
    const __mmask8 klein = _mm512_cmp_pd_mask(betrag, _mm512_set1_pd(0x1p-9), _CMP_LT_OQ);
    const __mmask8 zu_klein = _mm512_mask_cmp_pd_mask(klein, x, _mm512_setzero_pd(), _CMP_NEQ_OQ);
    *gut_aus = static_cast<__mmask8>(~(zu_gross | zu_klein));
    return r;
}

}  // namespace

void LorenzFeldAvx512(const LorenzParameter& p, int32_t k, double* werte, int32_t anzahl) {
    LorenzFeldVektor<lorenz_gruppe>(p, k, werte, anzahl);
}

// The vector's result r for x, with the lanes it cannot vouch for (not in
// gut) computed one by one.
template <typename Einzeln>
ZYKLOR_KERN_INLINE __m512d Nachholen(__m512d r, __m512d x, __mmask8 gut, Einzeln einzeln) {
    if (gut == 0xff) return r;
    alignas(64) double aus[8], ein[8];
    _mm512_store_pd(aus, r);
    _mm512_store_pd(ein, x);
    for (int l = 0; l < 8; ++l)
        if (!(gut >> l & 1)) aus[l] = einzeln(ein[l]);
    return _mm512_load_pd(aus);
}

namespace {

// The logistic vector's value, the lanes it cannot vouch for one by one or
// all eight by one call, a lane at +0 taken for a > 0: as in
// maps/lorenz_avx2.cpp (LogistikNachbessern).
template <ABereich bereich>
ZYKLOR_KERN_INLINE __m512d LogistikNachholen(double a, __m512d r, __m512d x, __mmask8 gut) {
    if (gut == 0xff) return r;
    if constexpr (LogistikAPositiv(bereich)) {
        gut = static_cast<__mmask8>(
            gut | _mm512_cmpeq_epi64_mask(_mm512_castpd_si512(x), _mm512_setzero_si512()));
        if (gut == 0xff) return r;
    }
    alignas(64) double aus[8], ein[8];
    _mm512_store_pd(aus, r);
    _mm512_store_pd(ein, x);
    LogistikSpurenNachholen(a, ein, aus, gut, 8);
    return _mm512_load_pd(aus);
}

template <ABereich bereich>
void LogistischFeldAvx512T(double a, int32_t k, double* werte, int32_t anzahl) {
    const __m512d av = _mm512_set1_pd(a);
    Feld<16>(
        [av, a](__m512d* x, auto v) {
            for (int g = 0; g < decltype(v)::value; ++g) {
                __mmask8 gut;
                const __m512d r = Logistisch8<bereich>(av, x[g], &gut);
                x[g] = LogistikNachholen<bereich>(a, r, x[g], gut);
            }
        },
        k, werte, anzahl);
}

}  // namespace

void LogistischFeldAvx512(double a, int32_t k, double* werte, int32_t anzahl) {
    MitLogistikBereich(a, [&](auto bereich) {
        LogistischFeldAvx512T<decltype(bereich)::value>(a, k, werte, anzahl);
    });
}

void VanDerPolFeldAvx512(int32_t k, double* werte, int32_t anzahl) {
    Feld<8>(
        [](__m512d* x, auto v) {
            for (int g = 0; g < decltype(v)::value; ++g) {
                __mmask8 gut;
                const __m512d r = VanDerPol8(x[g], &gut);
                x[g] = Nachholen(r, x[g], gut, VanDerPolAbbildung);
            }
        },
        k, werte, anzahl);
}
