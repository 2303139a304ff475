// What the page's picture writer takes from the program (svg.cpp built for
// it, import module "zyklor"): the glyphs, which web/speichern.js passes in
// when it instantiates the writer; named here so that the link knows them.
mergeInto(LibraryManager.library, {
  glyphe8: function () {},
  glyphe16: function () {},
});
