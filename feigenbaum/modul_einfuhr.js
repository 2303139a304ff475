// What the page's diagram module takes from the program (feigenbaum_modul.cpp,
// import module "zyklor"): the page passes them in when it instantiates the
// module (platform/browser/bibliothek.js); named here so that the link knows
// them.
mergeInto(LibraryManager.library, {
  fkt: function () {},
  iteriert: function () {},
  bahn: function () {},
  auf: function () {},
  glyphe: function () {},
  reell: function () {},
});
