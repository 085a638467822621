// Silhouettes, already flattened into their tiles of the shadow atlas.
#ifdef VERTEX
void main() { gl_Position = vec4(aPosition.xy * 2.0 - 1.0, 0.0, 1.0); }
#else
void main() { outColor = vec4(1.0); }
#endif
