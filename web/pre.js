// Runs before the game starts: the saves folder over the browser's storage, the game's
// command line, and what the page's own script may read.
(function () {
  var kDataDir = '/whirlwood';

  // The game's command line: its content and data folders, and a seed when the address
  // asks for one (?seed=123, digits only: nothing else from the address reaches it).
  var args = ['--content', '/content', '--data-dir', kDataDir];
  var seed = /[?&]seed=([0-9]{1,19})(?:&|$)/.exec(location.search);
  if (seed) args.push('--seed', seed[1]);
  Module.arguments = args;

  // Copies the saves folder into IndexedDB. IDBFS writes every changed file in one
  // transaction, and the game renames each save into place before it asks, so a stored
  // file is always one whole version. Asks made while a copy runs are folded into one
  // more copy after it.
  var busy = false, again = false;
  Module.whirlwoodPersist = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.error('whirlwood: cannot store the saves in the browser: ' + err);
      if (again) { again = false; Module.whirlwoodPersist(); }
    });
  };
  Module.whirlwoodPersistIdle = function () { return !busy && !again; };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(kDataDir);
    FS.mount(IDBFS, {}, kDataDir);
    // The game reads its saves at start-up: it starts once the stored copy is back.
    addRunDependency('whirlwood-saves');
    FS.syncfs(true, function (err) {
      if (err) console.error('whirlwood: cannot read the saves stored in the browser: ' + err);
      removeRunDependency('whirlwood-saves');
    });
  });

  // Leaving the page is the app quitting: the game's last tick, then the saves stored.
  window.addEventListener('pagehide', function () {
    if (Module.calledRun && Module._whirlwood_page_closing) Module._whirlwood_page_closing();
    if (Module.calledRun) Module.whirlwoodPersist();
  });

  // A page brought back from the browser's back-forward cache has had its last tick;
  // it starts afresh from the stored saves.
  window.addEventListener('pageshow', function (e) { if (e.persisted) location.reload(); });

  // A run's file (.wwrun) dropped on the page is watched, on a private copy of its data.
  var drops = 0;
  window.addEventListener('dragover', function (e) { e.preventDefault(); });
  window.addEventListener('drop', function (e) {
    e.preventDefault();
    var file = e.dataTransfer && e.dataTransfer.files && e.dataTransfer.files[0];
    if (!file || !/\.wwrun$/i.test(file.name) || !running()) return;
    file.arrayBuffer().then(function (buffer) {
      var path = '/tmp/dropped-' + (++drops) + '.wwrun';
      FS.writeFile(path, new Uint8Array(buffer));
      ccall('whirlwood_watch_file', null, ['string'], [path]);
    });
  });

  function running() { return !!Module.calledRun; }
  // The current tick's trace line as JSON text ("null" until the game runs).
  window.whirlwoodTrace = function () {
    return running() ? UTF8ToString(Module._whirlwood_trace()) : 'null';
  };
  // The buttons a player can press now: [{name, x, y, width, height}] in canvas units.
  window.whirlwoodButtons = function () { return running() ? UTF8ToString(Module._whirlwood_buttons()) : '[]'; };
  window.whirlwoodFirstFrameMs = function () { return running() ? Module._whirlwood_first_frame_ms() : -1; };
  window.whirlwoodTickCostMs = function () { return running() ? Module._whirlwood_tick_cost_ms() : 0; };
  // Measuring only (web/measure.py): runs ticks at once, see whirlwood_bench_ticks.
  window.whirlwoodBenchTicks = function (presses, ticks) {
    return running() ? ccall('whirlwood_bench_ticks', 'number', ['string', 'number'], [presses, ticks]) : -1;
  };
  window.whirlwoodSavesStored = function () { return running() && Module.whirlwoodPersistIdle(); };
})();
