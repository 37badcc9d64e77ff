// SDL's audio calls these page functions by name from its inline JavaScript, which the linker
// does not see; naming them as needs of one included function brings them in. Through the
// first one the browser starts sound on the first touch, click or key.
mergeInto(LibraryManager.library, {
  tovendale_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  tovendale_sdl_needs: function () {},
});
