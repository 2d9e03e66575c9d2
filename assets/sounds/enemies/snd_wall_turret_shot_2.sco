; A wall turret of type 2 fires.
; loudness -21
$CORRIDOR
i "Zap"     0     0.3   0    1500 140 0.71 4 0.02  ; bolt
i "Thump"   0     0.18  -3   150 52 3              ; kick
i "Noise"   0     0.25  -9   4500 900 0.4 0        ; hiss
i "Strike"  0.02  0.3   -15  247 $PIPE             ; mount
