// Lays a tile of the shadow atlas on the ground. The normal carries the place within the dark patch under the
// figure's feet (xy) and the blur (z); the colour carries the strength of the shadow (r) and of that patch (g).
varying vec2 vUv;
varying vec3 vContactAndBlur;
varying vec2 vStrength;

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vContactAndBlur = aNormal;
    vStrength = aColor.rg;
}
#else
float Tap(vec2 offset) { return textureLod(_MainTex, vUv + offset * vContactAndBlur.z, 0.0).r; }

void main() {
    float cover = (Tap(vec2(1.0, 0.4)) + Tap(vec2(-0.4, 1.0)) + Tap(vec2(-1.0, -0.4)) + Tap(vec2(0.4, -1.0))) * 0.25;
    float contact = max(1.0 - dot(vContactAndBlur.xy, vContactAndBlur.xy), 0.0);
    float shade = 1.0 - (1.0 - cover * vStrength.x) * (1.0 - contact * contact * vStrength.y);
    outColor = vec4(uAmbientSky * vec3(0.02, 0.05, 0.12), 1.0) * shade;  // shade is lit by the sky alone, so bluish
}
#endif
