// Runs before the game starts: where the game finds its content and data folder, the data
// folder kept in the browser's IndexedDB.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.TOVENDALE_CONTENT = '/content';
  ENV.TOVENDALE_RENDERER = 'software';
  ENV.XDG_DATA_HOME = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  // The stars and the remembered places of the last visit are read before the game starts.
  addRunDependency('tovendale-data');
  FS.syncfs(true, function (err) {
    if (err) console.error('tovendale: cannot read the data kept in this browser: ' + err);
    removeRunDependency('tovendale-data');
  });
});

// One copy to IndexedDB at a time; asks made while it runs are folded into one more after it.
(function () {
  var copying = false, again = false;
  Module.keepDataFolder = function () {
    if (copying) { again = true; return; }
    copying = true;
    FS.syncfs(false, function (err) {
      copying = false;
      if (err) console.error('tovendale: cannot keep the data folder in this browser: ' + err);
      if (again) { again = false; Module.keepDataFolder(); }
    });
  };
  addEventListener('pagehide', function () { Module.keepDataFolder(); });
  addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.keepDataFolder();
  });
})();
