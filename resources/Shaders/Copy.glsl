varying vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
    vUv = aUv;
}
#else
void main() { outColor = textureLod(_MainTex, vUv, 0.0); }
#endif
