// What the page takes of fast-png: the encoder of a saved picture (png.js).
export { encode } from 'fast-png';
