// The fast path for one point: the bits of x taken apart, the tables looked
// up, maps/lorenz_kern.h, the rounding test; the slow path for the rest.
// Included, like the kernel, inside each translation unit's anonymous
// namespace, after Bits, AusBits, magie, Fehler, Konst and the tables; the
// slow path is LorenzLangsam (maps/lorenz_langsam.cpp).

template <bool grosses_a>
inline double LorenzSkalarWeg(const LorenzParameter& par, double x) {
    const uint64_t u = Bits(x) & 0x7fffffffffffffffu;
    const uint64_t ex = u >> 52;
    if (!par.schnell || ex == 0 || ex == 0x7ff) return LorenzLangsam(par.a, par.b, x);
    const uint64_t mantisse = u & 0x000fffffffffffffu;
    const int32_t i = static_cast<int32_t>((mantisse + (uint64_t{1} << 43)) >> 44);
    const double m = AusBits(mantisse | 0x3ff0000000000000u);
    const double e = static_cast<double>(static_cast<int32_t>(ex) - 1023);
    double frueh;
    const Paar<double> t = LorenzLogSchnell<grosses_a>(e, m, lorenz_r[i], lorenz_log2[i][0],
                                            lorenz_log2[i][1], par.a256, &frueh);
    const double k = frueh + magie;
    if (!(__builtin_fabs(frueh) < 1100.0 * 256.0)) return LorenzLangsam(par.a, par.b, x);
    const int32_t n_ganz = static_cast<int32_t>(static_cast<uint32_t>(Bits(k)));
    const double nd = k - magie;
    const int32_t gesamt = (n_ganz >> 8) + par.eb;
    if (gesamt > 960 || gesamt < -960) return LorenzLangsam(par.a, par.b, x);
    const double skala = AusBits(static_cast<uint64_t>(gesamt + 1023) << 52);
    const int32_t j = n_ganz & 255;
    double gross;
    const Paar<double> y = LorenzExpSchnell(t.h, t.l, nd, lorenz_exp2[j][0], lorenz_exp2[j][1],
                                            par.mb, skala, x < 0 ? -1.0 : 1.0, &gross);
    // The rounding test: every value within the error bound rounds alike.
    const double d = par.eps * __builtin_fabs(gross) + 0x1p-104 * __builtin_fabs(y.h);
    const double r1 = y.h + (y.l - d), r2 = y.h + (y.l + d);
    if (r1 == r2 && r1 != 0) return r1;
    return LorenzLangsam(par.a, par.b, x);
}

inline double LorenzSkalar(const LorenzParameter& par, double x) {
    return par.gross ? LorenzSkalarWeg<true>(par, x) : LorenzSkalarWeg<false>(par, x);
}
