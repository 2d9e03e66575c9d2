; The intro's middle, 550 steps long: a heartbeat under the theme, rising to the second explosion.
; loudness -24, stereo
$SKY
i "Horn"   0     10   -7   38 0.88 700                        ; drone
i "Horn"   2     8    -12  45 0.88 1100
i "Horn"   5     5    -14  58 0.84 2000
i "Noise"  5.5   4.2  -15  300 5000 0.7 0.88                  ; riser
i "Chime"  1     2.5  -9   74 1                               ; theme
i "Chime"  2.5   2.5  -9   81 1
i "Chime"  4     2    -9   82 1
i "Chime"  4.75  2    -10  81 1
i "Chime"  5.5   2.5  -9   77 1
i "Chime"  7     2.5  -9   76 1
{ 6 BEAT
i "Thump"  [1 + $BEAT * 1.5]  0.3  [-10 + $BEAT]  85 42 2     ; heart
i "Thump"  [1.25 + $BEAT * 1.5]  0.3  [-14 + $BEAT]  75 40 2
}
