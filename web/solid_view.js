// SolidView: the printable pulley in 3D, a small WebGL view of a triangle mesh (no library, plain
// ES2017, no network). tandrel.html carries it: web/CMakeLists.txt puts it at the head of the
// emitted script (extern-pre-js), so the page's script finds the global SolidView.
//
//   const view = SolidView.create(canvas, { label });
//   view.show(positions, lighter);
//                          // positions: Float32Array, x y z of each triangle's three vertices, in
//                          // mm, z up, counter-clockwise seen from outside (as a binary STL holds
//                          // them; kept, not copied): flat normals, the view fitted to the part's
//                          // bounding sphere, the angle kept. lighter (optional): radius => the
//                          // same part with coarser facets (positions) or null, asked once after
//                          // the first picture of a part of more than motionTriangles; frames that
//                          // follow the hand draw it, the picture at rest the part itself
//   view.preview(positions);  // a first picture of a part whose exact mesh is still being
//                          // made: drawn as show() draws it, not described; show() replaces it
//   view.fit();            // back to the starting angle with the whole part in view
//   view.describe();       // the text alternative again (after the page's language changed)
//   view.destroy();        // listeners, observer and GL objects released
//   SolidView.stlPositions(bytes);  // a binary STL's (ArrayBuffer or Uint8Array) positions
//
// label({ x, y, z, triangles }) gives the text alternative from the part's extents in mm and
// its triangle count, in the caller's words: the view adds none. The text is the canvas's
// aria-label (role img); without WebGL the canvas is hidden and the text shown in a paragraph
// in its place. The canvas needs a CSS size: its drawing buffer follows it at the device's
// pixel ratio. Drag (mouse, pen, finger) orbits; the wheel and a pinch zoom toward the part's
// surface under them; with the focus on the canvas (tabindex 0) the arrow keys rotate, + and -
// zoom, 0 or Home fits.
var SolidView = (function () {
  "use strict";
  const startYaw = -0.6;  // radians: the part seen from the front left, a little from above
  const startPitch = 0.4;
  const fieldOfView = 0.5;  // vertical, radians: little perspective, the teeth keep their shape
  const dragRate = 0.008;   // radians per CSS pixel
  const keyStep = Math.PI / 12;
  const keyZoom = 1.25;
  const settleTime = 150;  // ms without a change before the antialiased picture
  // What a software renderer (Chromium's without a GPU) draws within a frame at 60 Hz: about
  // 0.35 us a triangle on a 2.6 GHz core, whatever the canvas's size. Larger parts turn with
  // their lighter mesh.
  const motionTriangles = 20000;

  // The light is worked out per vertex: a triangle's three share its flat normal, and the eye
  // is taken as far away (the narrow field of view hardly turns it), so each triangle has one
  // colour and the pixels only fill it in, which a software renderer does far sooner. A
  // headlight above and left of the eye, a weaker fill from the right and below, a
  // sky-and-ground ambient (a two-tone by the world's up) and a faint rim: the flanks, tips
  // and roots of the teeth each take a different tone.
  const vertexShader = `
    attribute vec3 position;
    attribute vec3 normal;
    uniform mat4 view;
    uniform mat4 projection;
    varying vec3 colour;
    void main() {
      vec3 n = normalize((view * vec4(normal, 0.0)).xyz);
      vec3 up = normalize((view * vec4(0.0, 0.0, 1.0, 0.0)).xyz);
      vec3 key = normalize(vec3(-0.6, 0.5, 0.8));
      vec3 fill = normalize(vec3(0.9, -0.2, 0.4));
      float sky = 0.5 + 0.5 * dot(n, up);
      vec3 ambient = mix(vec3(0.06, 0.055, 0.05), vec3(0.22, 0.24, 0.27), sky);
      vec3 base = vec3(0.56, 0.61, 0.66);
      float light = 0.85 * max(dot(n, key), 0.0) + 0.25 * max(dot(n, fill), 0.0);
      float shine = 0.22 * pow(max(dot(n, normalize(key + vec3(0.0, 0.0, 1.0))), 0.0), 40.0);
      float rim = 0.10 * pow(1.0 - max(n.z, 0.0), 3.0);
      colour = sqrt(base * (ambient + light) + shine + rim);
      gl_Position = projection * (view * vec4(position, 1.0));
    }`;
  const fragmentShader = `
    precision mediump float;
    varying vec3 colour;
    void main() {
      gl_FragColor = vec4(colour, 1.0);
    }`;

  const littleEndian = new Uint8Array(new Uint16Array([1]).buffer)[0] === 1;

  function stlPositions(bytes) {
    const buffer = bytes instanceof ArrayBuffer ? bytes : bytes.buffer;
    const start = bytes instanceof ArrayBuffer ? 0 : bytes.byteOffset;
    const length = bytes.byteLength;
    const data = new DataView(buffer, start, length);
    const triangles = length >= 84 ? data.getUint32(80, true) : 0;
    if (length < 84 || length !== 84 + 50 * triangles) {
      throw new RangeError("SolidView.stlPositions: not a binary STL");
    }
    const positions = new Float32Array(triangles * 9);
    if (littleEndian) {
      // The records' 36 bytes of vertices copied as they are: STL's floats are little-endian.
      const from = new Uint8Array(buffer, start, length);
      const into = new Uint8Array(positions.buffer);
      for (let t = 0; t < triangles; t++) {
        const record = 84 + 50 * t + 12;  // after the facet normal
        into.set(from.subarray(record, record + 36), t * 36);
      }
      return positions;
    }
    for (let t = 0; t < triangles; t++) {
      const record = 84 + 50 * t + 12;
      for (let i = 0; i < 9; i++) positions[t * 9 + i] = data.getFloat32(record + 4 * i, true);
    }
    return positions;
  }

  // Flat normals (one per triangle, on each of its vertices), the bounding box and the bounding
  // sphere about the box's centre.
  function measure(positions) {
    const normals = new Float32Array(positions.length);
    const low = [Infinity, Infinity, Infinity];
    const high = [-Infinity, -Infinity, -Infinity];
    for (let i = 0; i < positions.length; i += 9) {
      const ux = positions[i + 3] - positions[i], vx = positions[i + 6] - positions[i];
      const uy = positions[i + 4] - positions[i + 1], vy = positions[i + 7] - positions[i + 1];
      const uz = positions[i + 5] - positions[i + 2], vz = positions[i + 8] - positions[i + 2];
      let nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
      const length = Math.sqrt(nx * nx + ny * ny + nz * nz);  // Math.hypot is far slower
      const scale = length > 0 ? 1 / length : 0;
      nx *= scale;
      ny *= scale;
      nz *= scale;
      for (let j = i; j < i + 9; j += 3) {
        normals[j] = nx;
        normals[j + 1] = ny;
        normals[j + 2] = nz;
        for (let k = 0; k < 3; k++) {
          const value = positions[j + k];
          if (value < low[k]) low[k] = value;
          if (value > high[k]) high[k] = value;
        }
      }
    }
    const empty = positions.length === 0;
    const centre = empty ? [0, 0, 0] : low.map((value, k) => (value + high[k]) / 2);
    let radius2 = 0;
    for (let i = 0; i < positions.length; i += 3) {
      const dx = positions[i] - centre[0], dy = positions[i + 1] - centre[1];
      const dz = positions[i + 2] - centre[2];
      radius2 = Math.max(radius2, dx * dx + dy * dy + dz * dz);
    }
    // Extents without the float's tail (76.80000305 is 76.8 mm).
    const size = empty ? [0, 0, 0] : high.map((value, k) => Math.round((value - low[k]) * 1e4) / 1e4);
    return { normals, centre, radius: Math.sqrt(radius2) || 1, size };
  }

  // Column-major 4x4 matrices, as WebGL takes them: the view from the camera's axes (side,
  // up, forward) and its eye, and the projection.
  function viewMatrix({ side: s, up: u, forward: f, eye }) {
    return new Float32Array([s[0], u[0], -f[0], 0, s[1], u[1], -f[1], 0, s[2], u[2], -f[2], 0,
                             -dot(s, eye), -dot(u, eye), dot(f, eye), 1]);
  }

  function perspective(aspect, near, far) {
    const f = 1 / Math.tan(fieldOfView / 2);
    return new Float32Array([f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (far + near) / (near - far), -1,
                             0, 0, (2 * far * near) / (near - far), 0]);
  }

  // The ray's parameter at the nearest triangle it meets (Moeller and Trumbore), or null.
  function nearestHit(positions, origin, ray) {
    let nearest = null;
    for (let i = 0; i < positions.length; i += 9) {
      const e1 = [0, 1, 2].map((k) => positions[i + 3 + k] - positions[i + k]);
      const e2 = [0, 1, 2].map((k) => positions[i + 6 + k] - positions[i + k]);
      const p = cross(ray, e2);
      const det = dot(e1, p);
      if (Math.abs(det) < 1e-12) continue;
      const o = [0, 1, 2].map((k) => origin[k] - positions[i + k]);
      const u = dot(o, p) / det;
      if (u < 0 || u > 1) continue;
      const q = cross(o, e1);
      const v = dot(ray, q) / det;
      if (v < 0 || u + v > 1) continue;
      const t = dot(e2, q) / det;
      if (t > 0 && (nearest === null || t < nearest)) nearest = t;
    }
    return nearest;
  }

  function cross(a, b) {
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
  }

  function dot(a, b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  }

  function normalized(v) {
    const length = Math.hypot(v[0], v[1], v[2]) || 1;
    return v.map((value) => value / length);
  }

  function compile(gl) {
    const program = gl.createProgram();
    for (const [type, source] of [[gl.VERTEX_SHADER, vertexShader], [gl.FRAGMENT_SHADER, fragmentShader]]) {
      const shader = gl.createShader(type);
      gl.shaderSource(shader, source);
      gl.compileShader(shader);
      gl.attachShader(program, shader);
      gl.deleteShader(shader);  // freed with the program
    }
    gl.bindAttribLocation(program, 0, "position");
    gl.bindAttribLocation(program, 1, "normal");
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) {
      gl.deleteProgram(program);
      return null;
    }
    return program;
  }

  function create(canvas, options) {
    const label = (options && options.label) || null;
    // Antialiasing by the context would be paid on every frame, and a software renderer pays
    // three times over: frames that follow the hand are drawn plain, and once the view rests
    // (settleTime) a multisampled picture replaces the last one where WebGL 2 allows it.
    // `smooth`: the next frame is that picture at rest.
    const attributes = { alpha: true, antialias: false, depth: true, premultipliedAlpha: true };
    let gl = canvas.getContext("webgl2", attributes);
    const multisample = !!gl;
    gl = gl || canvas.getContext("webgl", attributes);
    let program = null;
    let uniforms = null;
    let buffers = [];       // the part's positions and normals
    let motionBuffers = [];  // those of its lighter mesh
    let still = null;  // the multisampled framebuffer: { framebuffer, renderbuffers, width, height }
    let mesh = null;   // { positions, normals, centre, radius, size, triangles }
    let motion = null;  // the lighter mesh: { positions, normals, triangles }
    let lighter = null;  // asks for the lighter mesh, until it is asked
    let yaw = startYaw, pitch = startPitch, zoom = 1;
    let target = [0, 0, 0];  // the point the camera orbits, the part's centre until zoomed at a point
    let frame = 0, settle = 0, smooth = false;
    let text = null;  // the paragraph in the canvas's place without WebGL
    const pointers = new Map();

    function setUpGl() {
      program = compile(gl);
      if (!program) return false;
      uniforms = {};
      for (const name of ["view", "projection"]) uniforms[name] = gl.getUniformLocation(program, name);
      buffers = [gl.createBuffer(), gl.createBuffer()];
      motionBuffers = [gl.createBuffer(), gl.createBuffer()];
      still = null;
      gl.enable(gl.DEPTH_TEST);
      gl.enable(gl.CULL_FACE);  // a closed mesh, wound as STL asks: the hidden half is skipped
      gl.useProgram(program);
      // One empty triangle drawn now builds the renderer's pipeline, which would otherwise
      // cost the first picture of a part; sent at once, it is built while the caller goes on
      // (a software renderer compiles the shaders in the GPU process).
      upload(buffers, { positions: new Float32Array(9), normals: new Float32Array(9) });
      bind(buffers);  // the same vertex arrays as a part's frames, so the same pipeline
      gl.drawArrays(gl.TRIANGLES, 0, 3);
      gl.flush();
      if (mesh) upload(buffers, mesh);
      if (motion) upload(motionBuffers, motion);
      return true;
    }

    function upload(into, { positions, normals }) {
      [positions, normals].forEach((data, i) => {
        gl.bindBuffer(gl.ARRAY_BUFFER, into[i]);
        gl.bufferData(gl.ARRAY_BUFFER, data, gl.STATIC_DRAW);
      });
    }

    // The mesh's buffers as the program's attributes.
    function bind(from) {
      from.forEach((buffer, i) => {
        gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
        gl.enableVertexAttribArray(i);
        gl.vertexAttribPointer(i, 3, gl.FLOAT, false, 0, 0);
      });
    }

    // The camera: its distance from the target (the part's sphere fills the narrower of the two
    // fields of view at zoom 1), its eye and axes, with z up.
    function camera() {
      const aspect = canvas.width / Math.max(canvas.height, 1);
      const half = Math.min(fieldOfView / 2, Math.atan(Math.tan(fieldOfView / 2) * aspect));
      const fitted = mesh.radius / Math.sin(half);
      const distance = fitted * zoom;
      const forward = [-Math.cos(pitch) * Math.cos(yaw), -Math.cos(pitch) * Math.sin(yaw), -Math.sin(pitch)];
      const side = normalized([forward[1], -forward[0], 0]);
      const up = cross(side, forward);
      const eye = target.map((value, k) => value - distance * forward[k]);
      return { aspect, fitted, distance, forward, side, up, eye };
    }

    function stillFramebuffer() {
      const width = canvas.width, height = canvas.height;
      if (still && still.width === width && still.height === height) return still;
      releaseStill();
      const samples = Math.min(4, gl.getParameter(gl.MAX_SAMPLES));
      const framebuffer = gl.createFramebuffer();
      gl.bindFramebuffer(gl.FRAMEBUFFER, framebuffer);
      const renderbuffers = [[gl.RGBA8, gl.COLOR_ATTACHMENT0], [gl.DEPTH_COMPONENT24, gl.DEPTH_ATTACHMENT]].map(
          ([format, attachment]) => {
            const renderbuffer = gl.createRenderbuffer();
            gl.bindRenderbuffer(gl.RENDERBUFFER, renderbuffer);
            gl.renderbufferStorageMultisample(gl.RENDERBUFFER, samples, format, width, height);
            gl.framebufferRenderbuffer(gl.FRAMEBUFFER, attachment, gl.RENDERBUFFER, renderbuffer);
            return renderbuffer;
          });
      still = { framebuffer, renderbuffers, width, height };
      return still;
    }

    function releaseStill() {
      if (!still) return;
      gl.deleteFramebuffer(still.framebuffer);
      still.renderbuffers.forEach((renderbuffer) => gl.deleteRenderbuffer(renderbuffer));
      still = null;
    }

    function draw() {
      frame = 0;
      if (!gl || gl.isContextLost()) return;
      const output = smooth && multisample ? stillFramebuffer() : null;  // else the canvas itself
      const drawn = smooth || !motion ? mesh : motion;
      gl.bindFramebuffer(gl.FRAMEBUFFER, output && output.framebuffer);
      gl.viewport(0, 0, canvas.width, canvas.height);
      gl.clearColor(0, 0, 0, 0);
      gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
      if (mesh && mesh.triangles > 0) {
        const view = camera();
        const matrix = viewMatrix(view);
        // Near and far planes hug the part's sphere: the depth buffer's steps stay fine, no
        // z-fighting.
        const depth = dot(mesh.centre, view.forward) - dot(view.eye, view.forward);
        const near = Math.max(depth - mesh.radius, view.distance * 0.01);
        gl.uniformMatrix4fv(uniforms.view, false, matrix);
        gl.uniformMatrix4fv(uniforms.projection, false, perspective(view.aspect, near, depth + mesh.radius));
        bind(drawn === mesh ? buffers : motionBuffers);
        gl.drawArrays(gl.TRIANGLES, 0, drawn.triangles * 3);
      }
      if (output) {
        gl.bindFramebuffer(gl.DRAW_FRAMEBUFFER, null);
        gl.blitFramebuffer(0, 0, canvas.width, canvas.height, 0, 0, canvas.width, canvas.height,
                           gl.COLOR_BUFFER_BIT, gl.NEAREST);
        gl.bindFramebuffer(gl.FRAMEBUFFER, null);
      } else if (!smooth && (multisample || drawn !== mesh)) {
        settle = setTimeout(() => {
          settle = 0;
          smooth = true;
          request();
        }, settleTime);
      }
      if (lighter) setTimeout(makeLighter, 0);  // after this picture, not before it
    }

    function makeLighter() {
      const ask = lighter;
      lighter = null;
      if (!ask || !mesh) return;
      const positions = ask(mesh.radius);
      if (!positions || positions.length % 9 !== 0 || positions.length >= mesh.positions.length) return;
      motion = { positions, normals: measure(positions).normals, triangles: positions.length / 9 };
      if (gl && program) upload(motionBuffers, motion);
    }

    function request() {
      if (!frame && gl) frame = requestAnimationFrame(draw);
    }

    // Something changed: a plain frame now (of the lighter mesh, if any), the picture at rest
    // (antialiased where WebGL 2 allows it, of the part itself) when the view rests.
    function redraw() {
      clearTimeout(settle);
      settle = 0;
      smooth = false;
      request();
    }

    function describe() {
      if (!mesh || !label) return;
      const [x, y, z] = mesh.size;
      const words = label({ x, y, z, triangles: mesh.triangles });
      canvas.setAttribute("aria-label", words);
      if (text) text.textContent = words;
    }

    function take(positions) {
      if (positions.length % 9 !== 0) {
        throw new RangeError("SolidView: positions must hold whole triangles, 9 numbers each");
      }
      mesh = Object.assign(measure(positions), { positions, triangles: positions.length / 9 });
      motion = null;
      lighter = null;
      target = mesh.centre;
      zoom = 1;
      if (gl && program) upload(buffers, mesh);
      redraw();
    }

    function show(positions, lighterMesh) {
      take(positions);
      lighter = gl && lighterMesh && mesh.triangles > motionTriangles ? lighterMesh : null;
      describe();
    }

    function fit() {
      yaw = startYaw;
      pitch = startPitch;
      zoom = 1;
      if (mesh) target = mesh.centre;
      redraw();
    }

    function orbit(dx, dy) {
      yaw -= dx * dragRate;
      pitch = Math.max(-1.55, Math.min(1.55, pitch + dy * dragRate));
      redraw();
    }

    // Zooms by factor toward the part's surface under (x, y), in the canvas's -1 to 1
    // coordinates, that point staying in its place (a tooth at the rim of a large pulley can be
    // looked at closely); toward the target where the part is not under that point.
    function zoomBy(factor, x = 0, y = 0) {
      if (!mesh) return;
      const view = camera();
      // From a twentieth of the part's radius to four times the fitted distance.
      const next = Math.max((0.05 * mesh.radius) / view.fitted, Math.min(4, zoom * factor));
      const slope = Math.tan(fieldOfView / 2);
      const ray = view.forward.map((value, k) => value + slope * (x * view.aspect * view.side[k] + y * view.up[k]));
      const hit = x === 0 && y === 0 ? null : nearestHit(mesh.positions, view.eye, ray);
      if (hit !== null) {
        const point = view.eye.map((value, k) => value + hit * ray[k]);
        target = target.map((value, k) => point[k] + ((value - point[k]) * next) / zoom);
      }
      zoom = next;
      redraw();
    }

    // A point of the page in the canvas's -1 to 1 coordinates, y up.
    function canvasPoint(clientX, clientY) {
      const box = canvas.getBoundingClientRect();
      return [((clientX - box.left) / box.width) * 2 - 1, 1 - ((clientY - box.top) / box.height) * 2];
    }

    function resize(entries) {
      const ratio = window.devicePixelRatio || 1;
      const limit = gl.getParameter(gl.MAX_VIEWPORT_DIMS);
      const width = Math.min(limit[0], Math.round(entries[0].contentRect.width * ratio));
      const height = Math.min(limit[1], Math.round(entries[0].contentRect.height * ratio));
      if (width !== canvas.width || height !== canvas.height) {
        canvas.width = width;
        canvas.height = height;
        redraw();
      }
    }

    const events = {
      pointerdown(e) {
        if (e.pointerType === "mouse" && e.button !== 0) return;
        canvas.setPointerCapture(e.pointerId);
        pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
      },
      pointermove(e) {
        const last = pointers.get(e.pointerId);
        if (!last) return;
        const now = { x: e.clientX, y: e.clientY };
        if (pointers.size === 1) {
          orbit(now.x - last.x, now.y - last.y);
        } else if (pointers.size === 2) {
          const other = [...pointers].find(([id]) => id !== e.pointerId)[1];
          const before = Math.hypot(last.x - other.x, last.y - other.y);
          const after = Math.hypot(now.x - other.x, now.y - other.y);
          const [x, y] = canvasPoint((now.x + other.x) / 2, (now.y + other.y) / 2);
          if (before > 0 && after > 0) zoomBy(before / after, x, y);
        }
        pointers.set(e.pointerId, now);
      },
      pointerup(e) {
        pointers.delete(e.pointerId);
      },
      pointercancel(e) {
        pointers.delete(e.pointerId);
      },
      wheel(e) {
        e.preventDefault();
        const pixels = e.deltaMode === 1 ? 40 : e.deltaMode === 2 ? 800 : 1;  // lines, pages
        zoomBy(Math.exp(e.deltaY * pixels * 0.002), ...canvasPoint(e.clientX, e.clientY));
      },
      keydown(e) {
        if (e.ctrlKey || e.metaKey || e.altKey) return;  // the browser's own zoom and shortcuts
        const actions = {
          ArrowLeft: () => orbit(-keyStep / dragRate, 0),
          ArrowRight: () => orbit(keyStep / dragRate, 0),
          ArrowUp: () => orbit(0, -keyStep / dragRate),
          ArrowDown: () => orbit(0, keyStep / dragRate),
          "+": () => zoomBy(1 / keyZoom),
          "=": () => zoomBy(1 / keyZoom),
          "-": () => zoomBy(keyZoom),
          "0": fit,
          Home: fit,
        };
        const action = actions[e.key];
        if (!action) return;
        e.preventDefault();
        action();
      },
      webglcontextlost(e) {
        e.preventDefault();  // asks for the context back
        cancelAnimationFrame(frame);
        clearTimeout(settle);
        frame = settle = 0;
      },
      webglcontextrestored() {
        if (setUpGl()) redraw();
      },
    };

    let observer = null;
    if (gl && setUpGl()) {
      for (const [name, handler] of Object.entries(events)) {
        // Only the wheel's default (scrolling the page) is cancelled here; not passive then.
        canvas.addEventListener(name, handler, name === "wheel" ? { passive: false } : false);
      }
      canvas.setAttribute("role", "img");
      if (!canvas.hasAttribute("tabindex")) canvas.tabIndex = 0;
      canvas.style.touchAction = "none";  // a finger on the view turns the part, not the page
      if (typeof ResizeObserver === "function") {
        // Observing the device pixels tells of a new pixel ratio too (the browser's zoom,
        // another screen); the size itself is the CSS size times the ratio, which an emulated
        // ratio changes as well.
        observer = new ResizeObserver(resize);
        try {
          observer.observe(canvas, { box: "device-pixel-content-box" });
        } catch (e) {
          observer.observe(canvas);  // browsers without that box
        }
      }
    } else {
      gl = null;
      text = document.createElement("p");
      canvas.after(text);
      canvas.style.display = "none";
    }

    function destroy() {
      cancelAnimationFrame(frame);
      clearTimeout(settle);
      frame = settle = 0;
      if (observer) observer.disconnect();
      for (const [name, handler] of Object.entries(events)) canvas.removeEventListener(name, handler);
      if (gl && !gl.isContextLost()) {
        releaseStill();
        buffers.concat(motionBuffers).forEach((buffer) => gl.deleteBuffer(buffer));
        gl.deleteProgram(program);
      }
      if (text) {
        text.remove();
        canvas.style.display = "";
      }
      gl = null;
      mesh = motion = lighter = null;
    }

    return { show, preview: take, fit, describe, destroy };
  }

  return { create, stlPositions };
})();
