// Runs before the game's main: the store's folder lives in IndexedDB. It is mounted and read
// back before main starts (a run dependency holds main until the read ends), and
// Module.ddSyncStore copies it out again after each save: one copy at a time, and one more
// when saves came in meanwhile, so a burst of saves costs two copies at most.
Module.ddStoreDir = '/store';
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir(Module.ddStoreDir);
  FS.mount(IDBFS, {}, Module.ddStoreDir);
  addRunDependency('dd-store');
  FS.syncfs(true, function (error) {
    if (error) err('the saved game could not be read from IndexedDB: ' + error);
    removeRunDependency('dd-store');
  });
});

(function () {
  var syncing = false;
  var again = false;
  function done(error) {
    if (error) err('the game could not be saved to IndexedDB: ' + error);
    syncing = false;
    if (again) Module.ddSyncStore();
  }
  Module.ddSyncStore = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    again = false;
    FS.syncfs(false, done);
  };
  // Whether a copy is under way or due (tests wait for it before reloading the page).
  Module.ddStoreSyncing = function () { return syncing || again; };
})();

// The run's status when it ends (an autoplay run's levels are done); the page shows it.
Module.ddExit = function (status) {
  Module.ddExitStatus = status;
  if (Module.onGameExit) Module.onGameExit(status);
};

// A page being left or put away saves what the last frames wrote.
window.addEventListener('pagehide', function () { Module.ddSyncStore(); });
