; A barrel's fuse: it catches fire, and explodes 50 steps later.
; loudness -22
$NEAR
i "Blast"    0    0.3   -4   1800 350 0.1           ; catching
i "Noise"    0    1.15  -3   2400 6000 0.6 0.75     ; jet
i "Crackle"  0    1.15  -6   2800 120 700 0.6       ; spitting
i "Zap"      0.2  0.9   -17  700 2100 1.01 0.6 0.8  ; pressure
