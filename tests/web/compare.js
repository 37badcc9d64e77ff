// How different two screenshots of the same moment look: both are shrunk to 1/8 of their size
// (averaging 8 × 8 blocks, so a thing a few pixels off counts for little), then the mean
// absolute difference of the colour channels is taken, from 0 (alike) to 1.
'use strict';
const fs = require('fs');
const { PNG } = require('pngjs');

const BLOCK = 8;

function shrink(png) {
  const w = Math.floor(png.width / BLOCK), h = Math.floor(png.height / BLOCK);
  const out = new Float64Array(w * h * 3);
  for (let y = 0; y < h * BLOCK; ++y)
    for (let x = 0; x < w * BLOCK; ++x) {
      const i = (y * png.width + x) * 4, o = (Math.floor(y / BLOCK) * w + Math.floor(x / BLOCK)) * 3;
      for (let c = 0; c < 3; ++c) out[o + c] += png.data[i + c];
    }
  return { w, h, pixels: out.map((v) => v / (BLOCK * BLOCK * 255)) };
}

function compare(fileA, fileB) {
  const a = PNG.sync.read(fs.readFileSync(fileA)), b = PNG.sync.read(fs.readFileSync(fileB));
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`${fileA} is ${a.width}x${a.height}, ${fileB} is ${b.width}x${b.height}`);
  const sa = shrink(a), sb = shrink(b);
  let sum = 0;
  for (let i = 0; i < sa.pixels.length; ++i) sum += Math.abs(sa.pixels[i] - sb.pixels[i]);
  return sum / sa.pixels.length;
}

module.exports = { compare };
