// Writes the copy sound, resources/store/sound/168-viewcopy.wav: a short, soft double click, like
// a camera shutter, followed by half a second of silence. Qt 6.4's QSoundEffect cuts off about the
// last 0.3 s of what it plays, so the silence keeps the click itself whole; and an audio stream
// that has just opened can lose its first milliseconds, so the click starts after a short lead-in.
//
// The noise comes from a fixed-seed generator, so every run writes the same bytes.
//
// Usage: npm run sound

import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const outFile = path.join(here, '..', 'resources', 'store', 'sound', '168-viewcopy.wav');

const RATE = 44100;
const LEAD_S = 0.02;
const CLICK_S = 0.07;
const SILENCE_S = 0.5;
const PEAK = 0.6;   // about -4.4 dBFS: audible without being sharp

function rng(seed) {
  let s = seed >>> 0;
  return () => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s / 2 ** 31 - 1;
  };
}

// One click at `at` seconds: a burst of high-passed noise and a short tone, both dying away fast.
function addClick(buf, at, {gain, tone, noiseDecay, toneDecay}, noise) {
  const start = Math.round(at * RATE);
  let prev = 0;
  for (let i = 0; start + i < buf.length; ++i) {
    const t = i / RATE;
    const n = noise();
    const hp = n - prev;        // first difference: keeps the crisp top end of the noise
    prev = n;
    const attack = Math.min(1, t / 0.0004);
    const v = attack * (0.55 * hp * Math.exp(-t / noiseDecay) +
                        0.45 * Math.sin(2 * Math.PI * tone * t) * Math.exp(-t / toneDecay));
    buf[start + i] += gain * v;
  }
}

function wav(samples) {
  const data = Buffer.alloc(samples.length * 2);
  samples.forEach((v, i) => data.writeInt16LE(Math.round(Math.max(-1, Math.min(1, v)) * 32767), i * 2));
  const head = Buffer.alloc(44);
  head.write('RIFF', 0);
  head.writeUInt32LE(36 + data.length, 4);
  head.write('WAVE', 8);
  head.write('fmt ', 12);
  head.writeUInt32LE(16, 16);
  head.writeUInt16LE(1, 20);            // PCM
  head.writeUInt16LE(1, 22);            // mono
  head.writeUInt32LE(RATE, 24);
  head.writeUInt32LE(RATE * 2, 28);
  head.writeUInt16LE(2, 32);
  head.writeUInt16LE(16, 34);
  head.write('data', 36);
  head.writeUInt32LE(data.length, 40);
  return Buffer.concat([head, data]);
}

const click = new Float64Array(Math.round(CLICK_S * RATE));
const noise = rng(0x6b77);
addClick(click, 0.0, {gain: 1.0, tone: 2300, noiseDecay: 0.0012, toneDecay: 0.004}, noise);
addClick(click, 0.032, {gain: 0.7, tone: 1700, noiseDecay: 0.0015, toneDecay: 0.005}, noise);
// Fade the tail to nothing so the silence starts cleanly.
const fade = Math.round(0.01 * RATE);
for (let i = 0; i < fade; ++i) click[click.length - 1 - i] *= i / fade;
const peak = click.reduce((m, v) => Math.max(m, Math.abs(v)), 0);
const lead = Math.round(LEAD_S * RATE);
const samples = new Float64Array(lead + click.length + Math.round(SILENCE_S * RATE));
click.forEach((v, i) => (samples[lead + i] = (v / peak) * PEAK));

fs.mkdirSync(path.dirname(outFile), {recursive: true});
fs.writeFileSync(outFile, wav(samples));
console.log(`${outFile}: ${(samples.length / RATE).toFixed(3)} s, click ${CLICK_S} s after ${LEAD_S} s`);
